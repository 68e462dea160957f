// The report model and the layout pieces every report shares.
#include "reports/report.h"

#include <utility>

#include "entry/prompts.h"
#include "ui/numform.h"

namespace tlh {

namespace {

ReportPart& LastPart(Report& report) {
    if (report.parts.empty()) {
        report.parts.emplace_back();
    }
    return report.parts.back();
}

void AddStatement(Report& report, std::string text, bool lineEnd, FlagTest test) {
    LastPart(report).body.push_back(PrintStatement{std::move(text), lineEnd, test});
}

}  // namespace

void StartPart(Report& report) {
    report.parts.emplace_back();
}

void PrintLine(Report& report, std::string text, FlagTest test) {
    AddStatement(report, std::move(text), true, test);
}

void PrintUnended(Report& report, std::string text, FlagTest test) {
    AddStatement(report, std::move(text), false, test);
}

void TestFlag(Report& report, FlagTest test) {
    ReportPart& part = LastPart(report);
    if (!part.body.empty()) {
        part.body.back().test = test;
    }
}

void PrintClosingLine(Report& report, std::string text) {
    LastPart(report).closing.push_back(PrintStatement{std::move(text), true, FlagTest::None});
}

void AppendReport(Report& report, const Report& other) {
    report.parts.insert(report.parts.end(), other.parts.begin(), other.parts.end());
}

std::string PaperBytes(PaperColumn& paper, const PrintStatement& statement) {
    std::string bytes;
    for (const char c : statement.text) {
        if (paper.column == kPrinterWidth) {
            bytes.push_back('\n');
            paper.column = 0;
        }
        bytes.push_back(c);
        ++paper.column;
    }
    if (statement.lineEnd) {
        bytes.push_back('\n');
        paper.column = 0;
    }
    return bytes;
}

std::string ReportText(const Report& report) {
    PaperColumn paper;
    std::string text;
    for (const ReportPart& part : report.parts) {
        for (const PrintStatement& statement : part.body) {
            text += PaperBytes(paper, statement);
        }
        for (const PrintStatement& statement : part.closing) {
            text += PaperBytes(paper, statement);
        }
    }
    return text;
}

void PrintReportHeader(Report& report, const std::string& title, const std::string& date,
                       FlagTest test) {
    for (const std::string& line :
         {std::string("Tallyholm"), title, "Printed On: " + date, std::string(18, '-')}) {
        PrintLine(report, CentredLine(line), test);
    }
}

std::string CentredLine(const std::string& text) {
    const int start = 40 - RoundHalfEven(static_cast<double>(text.size()) / 2.0);
    return AtColumn("", start, text);
}

std::string AtColumn(const std::string& line, int column, const std::string& text) {
    std::string result = line;
    if (static_cast<int>(result.size()) < column - 1) {
        result.resize(static_cast<size_t>(column - 1), ' ');
    }
    return result + text;
}

std::string PlainNumber(double value) {
    return (value < 0 ? "" : " ") + NumberText(value) + " ";
}

int CoursePar(const CourseRecord& course, size_t first, size_t last) {
    int total = 0;
    for (size_t hole = first; hole <= last; ++hole) {
        total += course.par[hole];
    }
    return total;
}

std::string FormatHoleField(const std::string& pattern, double value) {
    std::string field = FormatNumber(pattern, value);
    return field == "100" ? " ::" : field;
}

}  // namespace tlh
