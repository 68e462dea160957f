// The pages of the golf: the routing, the golfers, the courses and the rankings.
#include "web/pages.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "data/strokeindex.h"
#include "stats/rankings.h"
#include "stats/whs.h"
#include "web/html.h"

namespace tlh {

namespace {

std::string Cell(const std::string& html) {
    return "<td>" + html + "</td>";
}

std::string GolferLink(const GolferRecord& golfer) {
    return "<a href=\"/golfer?name=" + QueryText(NameText(golfer.name)) + "\">" +
           HtmlUtf8(NameText(golfer.name)) + "</a>";
}

std::string IndexOrNone(const std::optional<int32_t>& index) {
    return index ? IndexText(*index) : "-";
}

}  // namespace

PageHandler GolfPages() {
    return [](const HttpRequest& request) -> std::optional<HttpResponse> {
        const bool known = request.path == "/" || request.path == "/golfer" ||
                           request.path == "/courses" || request.path == "/rankings";
        if (!known) {
            return std::nullopt;
        }
        GolfData data;
        // A golfer's page reads that golfer's rounds alone; an unnamed one reads none.
        const std::string golfer = request.path == "/golfer" ? request.Argument("name") : "";
        if (request.path == "/golfer" && golfer.empty()) {
            return MessagePage(404, "No such golfer", "No golfer of that name is listed.");
        }
        if (std::string error; !ReadGolfData(data, error, golfer)) {
            return MessagePage(503, "The files cannot be read", error);
        }
        if (request.path == "/golfer") {
            return GolferPage(data, request);
        }
        if (request.path == "/courses") {
            return CoursesPage(data);
        }
        if (request.path == "/rankings") {
            return RankingsPage(data, request);
        }
        return GolfersPage(data);
    };
}

HttpResponse GolfersPage(const GolfData& data) {
    LoadGolfTables(data, -1, -1);
    std::string body;
    if (data.golfers.empty()) {
        body = "<p>No golfer is listed yet.</p>\n";
    } else {
        body =
            "<div class=\"scroll\"><table>\n<thead><tr><th>Golfer</th><th>Rounds</th>"
            "<th>Handicap Index</th><th>Low Index</th><th>Last round</th></tr></thead>\n"
            "<tbody>\n";
        for (size_t g = 0; g < data.golfers.size(); ++g) {
            const std::vector<RoundRecord> rounds = WholeRecord(data, g);
            const HandicapIndexRecord record =
                ComputeHandicapIndex(rounds, CourseTable, data.strokeIndexes);
            body += "<tr>" + Cell(GolferLink(data.golfers[g])) +
                    Cell(std::to_string(rounds.size())) +
                    Cell(HtmlUtf8(HandicapIndexText(record))) + Cell(IndexOrNone(record.lowIndex)) +
                    Cell(rounds.empty() ? "-" : HtmlText(IsoDate(rounds.back().date))) + "</tr>\n";
        }
        body += "</tbody></table></div>\n";
    }
    HttpResponse response;
    response.body = PageHtml("Golfers", body);
    return response;
}

HttpResponse CoursesPage(const GolfData& data) {
    std::string body;
    if (data.courses.empty()) {
        body = "<p>No course is listed yet.</p>\n";
    }
    for (const CourseRecord& course : data.courses) {
        const StrokeIndex* strokeIndex = FindStrokeIndex(data.strokeIndexes, course.name);
        std::array<char, 64> rating{};
        std::snprintf(rating.data(), rating.size(), "%.1f", static_cast<double>(course.rating));
        body += "<h2>" + HtmlUtf8(NameText(course.name)) + "</h2>\n<p>" +
                std::to_string(course.holes) + " holes, rating " + rating.data() + ", slope " +
                std::to_string(course.slope) +
                "</p>\n<div class=\"scroll\"><table>\n<tr><th>Hole</th>";
        const auto holes = static_cast<size_t>(course.holes == 9 ? 9 : 18);
        std::string pars = "<tr><th>Par</th>";
        std::string indexes = "<tr><th>Stroke index</th>";
        for (size_t h = 1; h <= holes; ++h) {
            body += "<th>" + std::to_string(h) + "</th>";
            pars += Cell(std::to_string(course.par[h]));
            indexes += Cell(strokeIndex != nullptr ? std::to_string((*strokeIndex)[h]) : "-");
        }
        body += "</tr>\n" + pars + "</tr>\n" + indexes + "</tr>\n</table></div>\n";
    }
    HttpResponse response;
    response.body = PageHtml("Courses", body);
    return response;
}

HttpResponse RankingsPage(const GolfData& data, const HttpRequest& request) {
    int16_t by = 1;
    const std::string asked = request.Argument("by");
    if (asked.size() == 1 && asked[0] >= '1' && asked[0] <= '0' + kSortCriteria) {
        by = static_cast<int16_t>(asked[0] - '0');
    }
    // The rankings load each golfer's rounds, which the tables load only while a course is
    // selected: the selected one, else the first.
    const bool courseSelected =
        !IsBlankText(data.selectedCourse) && CourseNamed(data, NameText(data.selectedCourse)) >= 0;
    LoadGolfTables(data, -1, courseSelected || data.courses.empty() ? -1 : 0);
    RankingRows rows;
    RankListedGolfers([&](const RankingRow& row) {
        rows.push_back(row);
        return true;
    });
    SortRankings(rows, by);
    std::string body = "<p>Over all courses, in the date window " +
                       HtmlText(data.defaults.oldestDate) + " to " +
                       HtmlText(data.defaults.newestDate) + ", ranked by " +
                       HtmlText(RankingCriterionName(by)) + ".</p>\n";
    if (rows.empty()) {
        body += "<p>No golfer has rounds to rank.</p>\n";
    } else {
        body += "<div class=\"scroll\"><table>\n<thead><tr><th>Golfer</th>";
        for (int16_t c = 1; c <= kSortCriteria; ++c) {
            const std::string name = HtmlText(RankingCriterionName(c));
            body +=
                "<th>" +
                (c == by ? name
                         : "<a href=\"/rankings?by=" + std::to_string(c) + "\">" + name + "</a>") +
                "</th>";
        }
        body += "</tr></thead>\n<tbody>\n";
        for (const RankingRow& row : rows) {
            body += "<tr>" + Cell(HtmlUtf8(NameText(row.golferName)));
            for (int16_t c = 1; c <= kSortCriteria; ++c) {
                const float value = RankingSortValue(row, c);
                body += Cell(!row.playedInWindow || value >= kNoHandicap
                                 ? "NA"
                                 : OneDecimal(static_cast<double>(value)));
            }
            body += "</tr>\n";
        }
        body += "</tbody></table></div>\n";
    }
    HttpResponse response;
    response.body = PageHtml("Golfer rankings", body);
    return response;
}

int GolferNamed(const GolfData& data, std::string_view name) {
    for (size_t g = 0; g < data.golfers.size(); ++g) {
        if (NameText(data.golfers[g].name) == name) {
            return static_cast<int>(g);
        }
    }
    return -1;
}

int CourseNamed(const GolfData& data, std::string_view name) {
    for (size_t c = 0; c < data.courses.size(); ++c) {
        if (NameText(data.courses[c].name) == name) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

std::string InlineSvg(const std::string& svg) {
    const size_t start = svg.find("<svg");
    return start == std::string::npos ? svg : svg.substr(start);
}

std::string OneDecimal(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

std::string QueryText(std::string_view utf8) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace tlh
