// The flight table that `fly` replays: how it is read, how a token moves between its cells, and the line
// itself driving the clock and the tokens through a loaded module.
#include "host/scenario/flight_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/scenario/scenario.h"

namespace {

using host::FlightScript;
using host::parse_flight;

double value_at(const FlightScript& f, uint32_t token, double second) {
    for (const auto& [id, v] : f.at(second))
        if (id == token) return v;
    return -999;  // not set at that second
}

TEST(FlightScript, TokensMoveStraightBetweenCellsStepColumnsHoldAndOutsideIsLeftAlone) {
    const FlightScript f = parse_flight(
        "# a take-off\n"
        "second, 61, 354:step, 24\n"
        "\n"
        "0,   0, 0, 0x1130\n"
        "10, 60,  ,\n"
        "20,   , 1\n"
        "30, 90, 2\n",
        "f.csv");
    const struct {
        uint32_t token;
        double second, want;
    } cases[] = {
        {61, 0, 0},     {61, 5, 30},  {61, 10, 60}, {61, 20, 75}, {61, 30, 90},    {61, 31, -999}, {354, 0, 0},
        {354, 19.5, 0}, {354, 20, 1}, {354, 29, 1}, {354, 30, 2}, {24, 0, 0x1130}, {24, 1, -999},  {61, -1, -999},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(value_at(f, c.token, c.second), c.want) << c.token << " @" << c.second;
}

TEST(FlightScript, FaultsNameTheFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"61,65\n0,1\n", "f.csv:1: the first line names the columns"},
        {"second,61,x\n", "f.csv:1: bad column \"x\""},
        {"second,61:slow\n", "f.csv:1: bad column \"61:slow\""},
        {"second,61,61:step\n", "f.csv:1: token 61:step has two columns"},
        {"second,61\n0,1\n0,2\n", "f.csv:3: second 0 is not after the line before"},
        {"second,61\n0,1,2\n", "f.csv:2: 3 cells for 2 columns"},
        {"second,61\n-1,1\n", "f.csv:2: bad second \"-1\""},
        {"second,61\n# comment\n0,fast\n", "f.csv:3: bad number \"fast\""},
        {"# only a comment\n", "f.csv: no column line"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parse_flight(text, "f.csv");
            ADD_FAILURE() << "no error for " << text;
        } catch (const host::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << text << " said: " << e.what();
        }
    }
}

struct FlyRun {
    int code;
    std::string transcript, errors;
};

FlyRun run_with_flight(const std::string& scenario, const std::string& flight) {
    const std::string folder = ::testing::TempDir() + "fly_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "flight.csv") << flight;
    std::ofstream(folder + "fly.scn") << scenario;
    std::ostringstream out, err;
    host::Runner runner({PANEL_MODULE_PATH, "", ""}, out, err);
    const int code = runner.run({folder + "fly.scn"});
    return {code, out.str(), err.str()};
}

// The clock moves a second per flown second, the tokens follow the table, and the gauges read them.
TEST(FlyLine, ReplaysTheTableSecondBySecondThroughTheGauges) {
    const FlyRun r = run_with_flight(
        "place 0 ASI\n"
        "token 5 10\n"
        "fly flight.csv 0 0\n"
        "expect token 61 40\n"
        "expect token 5 10\n"
        "fly flight.csv 0 30 10\n"
        "expect token 5 40\n"
        "expect token 61 100\n"
        "expect token 354 1\n"
        "fly flight.csv 30 45\n"
        "expect token 61 130\n",
        "second,61,354:step\n0,40,0\n30,100,1\n60,160\n");
    EXPECT_EQ(r.code, 0) << r.transcript << r.errors;
    EXPECT_NE(r.transcript.find("fly flight.csv 0 30 10 => flew 0 to 30, 2 tokens, clock 12:00:40"), std::string::npos)
        << r.transcript;
}

TEST(FlyLine, BadArgumentsAndTablesAreScriptErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly flight.csv 10 5\n", "fly.scn:1: number \"5\" out of range 10 to 100000000"},
        {"fly flight.csv 0 5 0\n", "fly.scn:1: number \"0\" out of range 1 to 100000000"},
        {"fly missing.csv 0 5\n", "fly.scn:1: cannot read \"missing.csv\""},
        {"fly flight.csv\n", "fly.scn:1: wrong number of arguments for \"fly\""},
    };
    for (const auto& [scenario, message] : cases) {
        const FlyRun r = run_with_flight(scenario, "second,61\n0,1\n");
        EXPECT_EQ(r.code, 2) << scenario;
        EXPECT_NE(r.errors.find(message), std::string::npos) << scenario << " said: " << r.errors;
    }
    const FlyRun bad_table = run_with_flight("fly flight.csv 0 1\n", "second,61\n0,1\n1,x\n");
    EXPECT_NE(bad_table.errors.find("fly.scn:1: flight.csv:3: bad number \"x\""), std::string::npos)
        << bad_table.errors;
}

}  // namespace
