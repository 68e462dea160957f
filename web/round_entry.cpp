// The rounds the web page sends: each field checked by the data layer's rules, every refusal
// at once; then, with the data directory held for the moment, the id looked up and the round
// stored with its id as one change.
#include "web/round_entry.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "data/checks.h"
#include "data/dates.h"
#include "data/roundids.h"
#include "data/rounds.h"
#include "data/rules.h"
#include "platform/change.h"
#include "platform/claim.h"
#include "platform/cp437.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "platform/whole_files.h"
#include "ui/state.h"
#include "web/html.h"
#include "web/json.h"

namespace tlh {

namespace {

using nlohmann::json;

struct Refusal {
    std::string field;
    std::string reason;
};

// The round as sent, with what it was checked into.
struct SentRound {
    std::string id;
    RoundRecord round;
    std::string golferFile;
    bool moveOldest = false;
    std::vector<Refusal> refusals;
};

// The used records of a list file's bytes.
template <typename Record, typename Decode, typename Free>
std::vector<Record> UsedRecords(const std::string& bytes, size_t most, Decode decode, Free free) {
    std::vector<Record> used;
    for (Record& record : decode(bytes, most)) {
        if (!free(record)) {
            used.push_back(std::move(record));
        }
    }
    return used;
}

// A list or settings file, "" when it is not there.
bool ReadListFile(const char* name, size_t most, std::string& bytes, std::string& error) {
    bytes.clear();
    const int16_t code = ReadWholeFile(name, bytes, most);
    if (code != 0 && code != ErrorCode::FileNotFound) {
        error = FailureLine(code);
        return false;
    }
    return true;
}

std::string Today() {
    const std::string date = SystemDate();  // mm-dd-yyyy
    return date.substr(8, 2) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2);
}

// A name typed or chosen on the page (UTF-8) in the form the lists hold names.
std::string ListName(const json& value) {
    GolferRecord record;
    record.name = Utf8ToCp437(value.get<std::string>());
    NormaliseRecord(record);
    return record.name;
}

const json* Member(const json& body, const char* name) {
    const auto found = body.find(name);
    return found == body.end() || found->is_null() ? nullptr : &*found;
}

bool WholeNumber(const json* value, int& number) {
    if (value == nullptr || !value->is_number_integer()) {
        return false;
    }
    const auto wide = value->get<int64_t>();
    if (wide < -100000 || wide > 100000) {
        return false;
    }
    number = static_cast<int>(wide);
    return true;
}

// The last record of `list` named by the body's member `key`, or none.
template <typename Record>
const Record* Listed(const json& body, const char* key, const std::vector<Record>& list) {
    const json* sent = Member(body, key);
    if (sent == nullptr || !sent->is_string()) {
        return nullptr;
    }
    const std::string name = ListName(*sent);
    const Record* found = nullptr;
    for (const Record& record : list) {
        if (record.name == name) {
            found = &record;
        }
    }
    return found;
}

void TakeGolferAndCourse(const json& body, const RoundLists& lists, SentRound& sent) {
    const GolferRecord* golfer = Listed(body, "golfer", lists.golfers);
    sent.round.golfer.clear();
    if (golfer != nullptr) {
        sent.round.golfer = golfer->name;
        sent.golferFile = golfer->fileName;
    }
    if (sent.round.golfer.empty()) {
        sent.refusals.push_back({"golfer", "choose a golfer of the list"});
    } else if (!IsRoundFileName(sent.golferFile)) {
        sent.refusals.push_back({"golfer", "the golfer's round file name cannot be used: " +
                                               std::string(kRoundFileNeed)});
    }
    const CourseRecord* course = Listed(body, "course", lists.courses);
    sent.round.course = course != nullptr ? course->name : std::string();
    if (sent.round.course.empty()) {
        sent.refusals.push_back({"course", "choose a course of the list"});
    }
}

// The date as the round screens take a typed one: eight characters, a day of the calendar.
void TakeDate(const json& body, SentRound& sent) {
    const json* date = Member(body, "date");
    if (date != nullptr && date->is_string() && StorableDate(date->get<std::string>()) &&
        IsCalendarDay(date->get<std::string>())) {
        sent.round.date = date->get<std::string>();
    } else {
        sent.refusals.push_back({"date", "Invalid Date: a day of the calendar as yy-mm-dd"});
    }
}

// Holes and nine; false when they are refused, as the scores cannot be placed then.
bool TakeHolesAndNine(const json& body, SentRound& sent) {
    int holes = 0;
    if (!WholeNumber(Member(body, "holes"), holes) || !StorableHoles(holes)) {
        sent.refusals.push_back({"holes", std::string(kRoundHolesNeed)});
        return false;
    }
    sent.round.holes = static_cast<int16_t>(holes);
    const json* nine = Member(body, "nine");
    const std::string text = nine != nullptr && nine->is_string() ? nine->get<std::string>() : "";
    if (!StorableNine(holes, text)) {
        sent.refusals.push_back({"nine", std::string(kNineNeed)});
        return false;
    }
    sent.round.nine = text;
    return true;
}

// One score per hole played, each as the screens take a typed score.
void TakeScores(const json& body, SentRound& sent) {
    const json* scores = Member(body, "scores");
    if (scores == nullptr || !scores->is_array() ||
        scores->size() != static_cast<size_t>(sent.round.holes)) {
        sent.refusals.push_back({"scores", "a score is needed for each of the " +
                                               std::to_string(sent.round.holes) + " holes played"});
        return;
    }
    size_t next = 0;
    for (int hole = 1; hole <= kHoles; ++hole) {
        if (!NinePlays(sent.round.nine, hole)) {
            continue;
        }
        int score = 0;
        const bool number = WholeNumber(&(*scores)[next++], score);
        const std::string trouble = number ? TypedScoreTrouble(score) : TypedScoreTrouble(0);
        if (!trouble.empty()) {
            sent.refusals.push_back({"score." + std::to_string(hole), trouble});
        } else {
            sent.round.scores[static_cast<size_t>(hole)] = static_cast<int16_t>(score);
        }
    }
}

// The six counters as typed, or none; on a nine doubled when the defaults say so, as the
// round screen stores them.
void TakeCounters(const json& body, const RoundLists& lists, SentRound& sent) {
    const json* counters = Member(body, "counters");
    sent.round.statisticsPresent = 0;
    if (counters == nullptr || (counters->is_array() && counters->empty())) {
        return;
    }
    if (!counters->is_array() || counters->size() != static_cast<size_t>(kCounters)) {
        sent.refusals.push_back({"counters", "six counters are needed, or none"});
        return;
    }
    const bool doubled = sent.round.holes == kHolesInNine && DoublesNineCounters(lists.defaults);
    for (size_t i = 1; i <= static_cast<size_t>(kCounters); ++i) {
        int value = 0;
        if (!WholeNumber(&(*counters)[i - 1], value) || !StorableCounter(value, kHoles)) {
            sent.refusals.push_back({"counter." + std::to_string(i), CounterNeed(kHoles)});
            continue;
        }
        value = doubled ? 2 * value : value;
        sent.round.statistics[i] = static_cast<int16_t>(value);
        sent.round.statisticsPresent = value > 0 ? int16_t{1} : sent.round.statisticsPresent;
    }
}

SentRound TakeSentRound(const json& body, const RoundLists& lists) {
    SentRound sent;
    const json* id = Member(body, "id");
    if (id != nullptr && id->is_string() && IsRoundId(id->get<std::string>())) {
        sent.id = id->get<std::string>();
    } else {
        sent.refusals.push_back({"id", "an id of 1 to 64 letters, digits, - or _ is needed"});
    }
    TakeGolferAndCourse(body, lists, sent);
    TakeDate(body, sent);
    if (TakeHolesAndNine(body, sent)) {
        TakeScores(body, sent);
    }
    TakeCounters(body, lists, sent);
    const json* move = Member(body, "move_oldest");
    if (move != nullptr && !move->is_boolean()) {
        sent.refusals.push_back({"move_oldest", "true or false is needed"});
    }
    sent.moveOldest = move != nullptr && move->is_boolean() && move->get<bool>();
    if (sent.refusals.empty()) {
        NormaliseRecord(sent.round);
        // Whatever the page's checks let through must still be a round the files may hold.
        if (const std::string trouble = StorableRoundTrouble(sent.round); !trouble.empty()) {
            sent.refusals.push_back({"round", trouble});
        }
    }
    return sent;
}

HttpResponse JsonAnswer(int status, const json& body) {
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return response;
}

HttpResponse Refused(const std::vector<Refusal>& refusals) {
    json errors = json::array();
    for (const Refusal& refusal : refusals) {
        errors.push_back({{"field", refusal.field}, {"reason", refusal.reason}});
    }
    return JsonAnswer(422, {{"errors", errors}});
}

// The data directory held for this run while a round is stored: writes allowed meanwhile,
// the claim and the machine's reading alone given back at the end.
class HeldForStoring {
public:
    HeldForStoring() : machine(ActiveMachine()), held(ClaimDataDirectory(ClaimRole::Serve)) {
        wasReadOnly = machine.dos.readOnly;
        if (held) {
            machine.dos.readOnly = false;
        }
    }
    ~HeldForStoring() {
        machine.dos.readOnly = wasReadOnly;
        ReleaseDataDirectory(machine);
    }
    HeldForStoring(const HeldForStoring&) = delete;
    HeldForStoring& operator=(const HeldForStoring&) = delete;
    bool Held() const { return held; }

private:
    Machine& machine;
    bool held;
    bool wasReadOnly = false;
};

// Stores the checked round under the claim: its id looked up first, then the round and the
// id as one change through the add-round service.
HttpResponse StoreSent(const SentRound& sent) {
    const HeldForStoring hold;
    if (!hold.Held()) {
        return JsonAnswer(409, {{"error", std::string(kDirectoryHeld)}, {"held", true}});
    }
    std::vector<RoundIdEntry> ids;
    if (const int16_t code = ReadRoundIds(ids); code != 0) {
        return JsonError(500, "the round was not stored: " + Cp437ToUtf8(FailureLine(code)));
    }
    const std::string fingerprint = RoundFingerprint(sent.round);
    switch (FindRoundId(ids, sent.id, fingerprint)) {
    case RoundIdUse::SameRound: return JsonAnswer(200, {{"stored", "already"}});
    case RoundIdUse::OtherRound:
        return JsonAnswer(409, {{"error", "that id is stored with another round"}});
    case RoundIdUse::Unused: break;
    }
    ResetDataStore();
    CurrentSelection.golferName = sent.round.golfer;
    CurrentSelection.golferFile = sent.golferFile;
    CurrentSelection.courseName = sent.round.course;
    LoadRoundFile(sent.golferFile);
    if (FileErrorFlag != 0) {
        FileErrorFlag = 0;
        return JsonError(500, "the round was not stored: " + Cp437ToUtf8(FailureLine(0)));
    }
    ids.push_back({sent.id, fingerprint});
    const RoundStored stored = StoreRoundInRecord(
        sent.round, sent.moveOldest, {{std::string(kRoundIdsFile), RoundIdsBytes(ids)}});
    FileErrorFlag = 0;
    ResetDataStore();
    if (stored.failure.code != 0) {
        return JsonError(500, "the round was not stored: " + Cp437ToUtf8(stored.failure.Line()));
    }
    if (stored.place == RoundPlace::NotStored) {
        return Refused({{"move_oldest", std::string(kMoveOldestQuestion)}});
    }
    return JsonAnswer(201,
                      {{"stored", stored.place == RoundPlace::History ? "history" : "round file"}});
}

HttpResponse AnswerRoundSent(const HttpRequest& request) {
    const json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        return JsonError(400, "the round must be sent as a JSON object");
    }
    RoundLists lists;
    std::string error;
    if (!ReadRoundLists(lists, error)) {
        return JsonError(500, error);
    }
    const SentRound sent = TakeSentRound(body, lists);
    if (!sent.refusals.empty()) {
        return Refused(sent.refusals);
    }
    return StoreSent(sent);
}

std::optional<HttpResponse> AnswerRoundEntry(const HttpRequest& request) {
    const bool reads = request.method == "GET" || request.method == "HEAD";
    HttpResponse response;
    if (request.path == kRoundsPath) {
        if (request.method != "POST") {
            response = JsonError(405, "rounds are sent with POST");
            response.headers.emplace_back("Allow", "POST");
            return response;
        }
        return AnswerRoundSent(request);
    }
    if (!reads) {
        return std::nullopt;
    }
    if (request.path == kRoundScriptPath || request.path == kRoundStylePath) {
        const bool script = request.path == kRoundScriptPath;
        response.contentType =
            script ? "text/javascript; charset=utf-8" : "text/css; charset=utf-8";
        response.body = script ? RoundFormScript() : RoundFormStyle();
        return response;
    }
    if (request.path == kRoundFormPath) {
        RoundLists lists;
        std::string error;
        if (!ReadRoundLists(lists, error)) {
            return MessagePage(500, "Something went wrong", error);
        }
        response.body = RoundFormHtml(lists, Today());
        return response;
    }
    return std::nullopt;
}

}  // namespace

bool ReadRoundLists(RoundLists& lists, std::string& error) {
    std::string courses;
    std::string golfers;
    std::string defaults;
    bool read = false;
    const std::string between = ReadBetweenChanges([&] {
        error.clear();
        read =
            ReadListFile(kCourseListFile, kCourseRecordSize * (kMaxCourses + 1), courses, error) &&
            ReadListFile(kGolferListFile, kGolferRecordSize * (kMaxGolfers + 1), golfers, error) &&
            ReadListFile(kDefaultsFile, kSettingsFileBytes, defaults, error);
    });
    if (!between.empty()) {
        error = between;
        return false;
    }
    if (!read) {
        return false;
    }
    lists.courses =
        UsedRecords<CourseRecord>(courses, kMaxCourses, DecodeCourseRecords, CourseFree);
    lists.golfers =
        UsedRecords<GolferRecord>(golfers, kMaxGolfers, DecodeGolferRecords, GolferFree);
    lists.defaults = DefaultProgramSettings();
    if (!defaults.empty()) {
        TakeDefaultsText(defaults, lists.defaults);
    }
    return true;
}

PageHandler WithRoundEntry(PageHandler pages) {
    return [pages = std::move(pages)](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (std::optional<HttpResponse> answer = AnswerRoundEntry(request)) {
            return answer;
        }
        return pages(request);
    };
}

}  // namespace tlh
