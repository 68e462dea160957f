// The pages of the golf a paired browser reads: every figure taken from the functions the
// screens, the reports and the commands use, the data directory read afresh for each request,
// between changes, and loaded into the tables as the start-up load does. No state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/golfdata.h"
#include "web/site.h"

namespace tlh {

// The pages by their paths, on the active machine's data directory.
PageHandler GolfPages();

// The pages one by one, over the golf read (the tables are loaded here).
HttpResponse GolfersPage(const GolfData& data);
HttpResponse GolferPage(const GolfData& data, const HttpRequest& request);
HttpResponse CoursesPage(const GolfData& data);
HttpResponse RankingsPage(const GolfData& data, const HttpRequest& request);

// Helpers the pages share.
// The place of the listed golfer or course of that name as the page writes it (trimmed, UTF-8),
// or -1.
int GolferNamed(const GolfData& data, std::string_view name);
int CourseNamed(const GolfData& data, std::string_view name);
// An SVG picture of the chart writer made fit to stand inside the page.
std::string InlineSvg(const std::string& svg);
// A number with one decimal, "-" for none.
std::string OneDecimal(double value);
// A query value for a link: percent-encoded.
std::string QueryText(std::string_view utf8);

}  // namespace tlh
