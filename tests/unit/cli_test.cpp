// The command line and the scenario runner's error paths: exit code 2 with a message naming the problem,
// and nothing run after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "host/scenario/scenario.h"
#include "host/tokens.h"
#include "panelhost_process.h"

namespace {

using test::Outcome;
using test::run_panelhost;

TEST(Cli, BadInvocationsExitWithTwoAndSayWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "usage: panelhost"},
        {"fly", "unknown command fly"},
        {"run", "at least one scenario file"},
        {"run x.scn --fast", "unknown option --fast"},
        {"catalogue --module", "--module needs a path"},
        {"catalogue --module /nonexistent/sl240pnl.so", "cannot load"},
        {"bench --frames many", "bad number of frames"},
        {"bench --frames -1", "bad number of frames \"-1\""},
        {"bench --frames 4294967297", "bad number of frames"},
        {"bench --frames 0", "bad number of frames"},
        {"run /nonexistent.scn", "/nonexistent.scn: file not found"},
        {"run /tmp", "/tmp: not a file"},
    };
    for (const auto& [args, message] : cases) {
        const Outcome o = run_panelhost(args);
        EXPECT_EQ(o.code, 2) << args;
        EXPECT_NE(o.output.find(message), std::string::npos) << args << " said: " << o.output;
    }
}

TEST(Cli, CatalogueListsEveryGaugeInOrder) {
    const Outcome o = run_panelhost(std::string("catalogue --module ") + PANEL_MODULE_PATH);
    EXPECT_EQ(o.code, 0);
    EXPECT_NE(o.output.find("  0  KEY                        68 mm  callback"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find(" 44  CLICK_RADIOS              100 mm  none\n"), std::string::npos);
    EXPECT_NE(o.output.find("114  TRIMVC"), std::string::npos);
    EXPECT_NE(o.output.find("115 gauges"), std::string::npos);
}

TEST(Modules, ExportExactlyLinkageAndImportTable) {
    for (const char* module : {PANEL_MODULE_PATH, PANEL_COMPANION_PATH}) {
        FILE* pipe = popen((std::string("nm -D --defined-only ") + module).c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string names;
        char buf[512];
        while (std::fgets(buf, sizeof buf, pipe) != nullptr) {
            const std::string line = buf;
            names += line.substr(line.find_last_of(' ') + 1);
        }
        pclose(pipe);
        EXPECT_EQ(names, "ImportTable\nLinkage\n") << module;
    }
}

// Runs a scenario text through the runner; returns the exit code, the transcript and the error stream.
struct ScriptRun {
    int code;
    std::string transcript, errors;
};

ScriptRun run_script(const std::string& name, const std::string& text) {
    // A folder of this process's own: the test cases run as parallel processes.
    const std::string folder = ::testing::TempDir() + "scripts_" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + name;
    std::ofstream(path) << text;
    std::ostringstream out, err;
    host::Runner runner({PANEL_MODULE_PATH, "", ""}, out, err);
    const int code = runner.run({path});
    return {code, out.str(), err.str()};
}

TEST(Scenario, ScriptErrorsStopTheRunWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"place 0 CLICK_ATC\nsoar 3\nframe\n", "bad.scn:2: unknown command \"soar\""},
        {"place 0 NO_SUCH_GAUGE\nframe\n", "bad.scn:1: unknown gauge \"NO_SUCH_GAUGE\""},
        {"place 0 CLICK_ATC\nclick CLICK_ATC 1 1 left\nprint CLICK_ATC#2\n",
         "bad.scn:3: gauge \"CLICK_ATC#2\" is not placed"},
        {"place 7 CLICK_ATC\n", "bad.scn:1: unknown window 7"},
        {"place 0 CLICK_ATC\nframe 1x\n", "bad.scn:2: bad number \"1x\""},
        {"token 5 twelve\n", "bad.scn:1: bad number \"twelve\""},
        {"frame\nexpect text CLICK_ATC 0 \"abc\n", "bad.scn:2: unterminated text"},
        {"frame 1 2\n", "bad.scn:1: wrong number of arguments for \"frame\""},
        {"expect colour CLICK_ATC 0\n", "bad.scn:1: unknown expectation \"colour\""},
        {"place 0 CLICK_ATC\nexpect shown CLICK_ATC 1\n", "bad.scn:2: gauge \"CLICK_ATC\" has no element 1"},
        {"place 0 CLICK_ATC\narea CLICK_ATC 1 left\n", "bad.scn:2: mouse record 1 of \"CLICK_ATC\" takes no events"},
        {"expect profile Hobbsmeter thobbs1 5\n", "bad.scn:1: expected a quoted text or default, not \"5\""},
        {"expect profile Hobbsmeter thobbs1 \"5\" wine 5\n", "bad.scn:1: expected a quoted text or default"},
        {"expect profile Hobbsmeter thobbs1 \"5\" linux \"5\"\n", "bad.scn:1: expect profile SECTION KEY"},
        {"ini write unquoted\n", "bad.scn:1: the file's text must be quoted"},
    };
    for (const auto& [text, message] : cases) {
        const ScriptRun r = run_script("bad.scn", text);
        EXPECT_EQ(r.code, 2) << text;
        EXPECT_NE(r.errors.find(message), std::string::npos) << text << " said: " << r.errors;
        EXPECT_EQ(r.transcript.find("passed"), std::string::npos) << "nothing runs after the error:\n" << r.transcript;
    }
}

// Every number and text is read strictly, each argument within its own range; what the reader refuses is a
// script error with file and line, printed as printable text.
TEST(Scenario, StrictReaderRefusesWhatItCannotReadExactly) {
    const std::pair<std::string, std::string> cases[] = {
        {"frame -1\n", "bad.scn:1: number \"-1\" out of range 0 to 100000000"},
        {"second -1\n", "bad.scn:1: number \"-1\" out of range"},
        {"frame 1.5\n", "bad.scn:1: bad number \"1.5\" (a whole number)"},
        {"expect events 4294967296\n", "bad.scn:1: bad event \"4294967296\""},
        {"expect events 0x10063=-1\n", "bad.scn:1: bad event value \"0x10063=-1\""},
        {"expect events 0x-1\n", "bad.scn:1: bad event \"0x-1\""},
        {"place 0 KEY\nexpect sound WAV_COMM_STATIC#1e308 playing\n", "bad.scn:2: bad sound \"WAV_COMM_STATIC#1e308\""},
        {"place 0 KEY\nexpect sound \"\" playing\n", "bad.scn:2: unknown sound \"\""},
        {"place 0 KEY\nexpect sound . playing\n", "bad.scn:2: unknown sound \".\""},
        {"place 0 KEY\nexpect sound .. stopped\n", "bad.scn:2: unknown sound \"..\""},
        {"token 3 1e999\n", "bad.scn:1: bad number \"1e999\""},
        {"token 3 1e-999\n", "bad.scn:1: bad number \"1e-999\""},
        {"token 3 infinity\n", "bad.scn:1: bad number \"infinity\""},
        {"token -1 0\n", "bad.scn:1: number \"-1\" out of range 0 to 4294967295"},
        {"token 0x1FFFFFFFF 0\n", "bad.scn:1: number \"0x1FFFFFFFF\" out of range"},
        {"key -1 down\n", "bad.scn:1: number \"-1\" out of range 0 to 255"},
        {"expect text KEY 0 \"\\x-1\"\n", "bad.scn:1: bad \\x escape"},
        {"expect text KEY 0 \"\\x 1\"\n", "bad.scn:1: bad \\x escape"},
        {"expect text KEY 0 \"\\n\"\n", "bad.scn:1: unknown escape \\n"},
        {"\"expect\" events\n", "bad.scn:1: unknown command \"expect\""},
        {"expect \"events\"\n", "bad.scn:1: unknown expectation \"events\""},
        {"fly\x01\x1b[2J\n", "bad.scn:1: unknown command \"fly\\x01\\x1B[2J\""},
        {"place 0 KEY\nclick KEY 0 0 -1\n", "bad.scn:2: number \"-1\" out of range 0 to 4294967295"},
        {"ini set \"A]\" k \"1\"\n", "bad.scn:1: bad section \"A]\""},
        {"ini set \" \" k \"1\"\n", "bad.scn:1: bad section \" \""},
        {"ini set A \"k=1\" \"1\"\n", "bad.scn:1: bad key \"k=1\""},
        {"ini set A \"k\\x0Ak\" \"1\"\n", "bad.scn:1: bad key \"k\\x0Ak\""},
        {"ini set A \"[B]\" \"1\"\n", "bad.scn:1: bad key \"[B]\""},
        {"ini set A \"\" \"1\"\n", "bad.scn:1: bad key \"\""},
        {"ini set A k \"1\\x0D\\x0A[B]\"\n", "bad.scn:1: bad value \"1\\x0D\\x0A[B]\""},
        {"ini set A k \"1\\x00\"\n", "bad.scn:1: bad value \"1\\x00\""},
    };
    for (const auto& [text, message] : cases) {
        const ScriptRun r = run_script("bad.scn", text);
        EXPECT_EQ(r.code, 2) << text;
        EXPECT_NE(r.errors.find(message), std::string::npos) << text << " said: " << r.errors;
        for (char ch : r.errors) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << text << " said: " << r.errors;
    }
}

TEST(Scenario, NumbersDecimalAndHexOnly) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0", 0.0},
        {"-2.5", -2.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-3", 0.001},
        {"0x10", 16.0},
        {"0XfF", 255.0},
        {"0xFFFFFFFF", 4294967295.0},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"-0x1", std::nullopt},
        {"0x1g", std::nullopt},
        {"0x10000000000000000", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
        {"1e-999", std::nullopt},
        {"-2e-400", std::nullopt},
        {"4.9e-324", 4.9e-324},
        {"-2.2250738585072014e-308", -2.2250738585072014e-308},
        {"2.225073858507201e-308", 2.225073858507201e-308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.8e308", std::nullopt},
        {"0e-999", 0.0},
        {"0.000e999", 0.0},
        {"--1", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(host::parse_number(text), want) << text;
}

TEST(Scenario, TokensMayBeNanOrInfinite) {
    const ScriptRun r = run_script("nan.scn",
                                   "token 135 nan\nexpect token 135 nan\ntoken 135 inf\nexpect token 135 inf\n"
                                   "token 135 -inf\nexpect token 135 -inf\nexpect token 135 inf\n"
                                   "token 132 1e300\nplace 0 KEY\nframe\n");
    EXPECT_EQ(r.code, 1) << r.errors;
    EXPECT_NE(r.transcript.find("token 135 = nan"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("7: expect token 135 inf => FAILED at nan.scn:7: expected inf, seen -inf"),
              std::string::npos)
        << r.transcript;
    EXPECT_NE(r.transcript.find("3 passed, 1 failed"), std::string::npos) << r.transcript;
}

// A script's own texts come back in the transcript as printable text, and a strange but whole name is
// written to the settings file as one line among the others.
TEST(Scenario, TranscriptEchoesNoControlBytes) {
    const std::string host_dir = ::testing::TempDir() + "printable_" + std::to_string(::getpid());
    std::filesystem::create_directories(host_dir + "/Gauges");
    const std::string ini = host_dir + "/Gauges/SL240.ini";
    std::ofstream(ini) << "[Enginemeter]\r\nhobbs1=  4\r\n";
    const std::string script = host_dir + "/esc.scn";
    std::ofstream(script) << "ini set \"\\x1B[2J\" \"k\\x07\" \"v\\x1B\"\n"
                             "expect ini \"\\x1B[2J\" \"k\\x07\" \"v\\x1B\"\n"
                             "expect ini Enginemeter hobbs1 \"  4\"\n";
    std::ostringstream out, err;
    host::Runner runner({PANEL_MODULE_PATH, host_dir, ""}, out, err);
    EXPECT_EQ(runner.run({script}), 0) << out.str() << err.str();
    for (char ch : out.str()) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << out.str();
    EXPECT_NE(out.str().find("=> \\x1B[2J k\\x07 = \"v\\x1B\""), std::string::npos) << out.str();
    std::filesystem::remove_all(host_dir);
}

TEST(Scenario, AFolderOrMissingFileIsNotAScript) {
    const ScriptRun r = run_script("ok.scn", "frame\n");
    ASSERT_EQ(r.code, 0);
    std::ostringstream out, err;
    host::Runner runner({PANEL_MODULE_PATH, "", ""}, out, err);
    EXPECT_EQ(runner.run({::testing::TempDir()}), 2);
    EXPECT_NE(err.str().find("not a file"), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find("passed"), std::string::npos);
}

TEST(Tokens, IntegerTokensSaturateAndReadNanAsZero) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::pair<double, int32_t> cases[] = {
        {3, 3},
        {-2.9, -2},
        {2147483647.0, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {1e300, INT32_MAX},
        {kInf, INT32_MAX},
        {-2147483648.0, INT32_MIN},
        {-1e300, INT32_MIN},
        {-kInf, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, want] : cases) EXPECT_EQ(host::int32_token(value), want) << value;
}

TEST(Scenario, AFailedExpectationNamesFileLineExpectedAndSeen) {
    const ScriptRun r = run_script("fail.scn",
                                   "place 0 CLICK_ATC\n"
                                   "click CLICK_ATC 5 5 left\n"
                                   "expect events 0x1001C=1\n"
                                   "expect events\n"
                                   "expect window 30 open\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.transcript.find("FAILED at fail.scn:3: expected 0x1001C=1, seen 0x1001C=0"), std::string::npos)
        << r.transcript;
    EXPECT_NE(r.transcript.find("FAILED at fail.scn:5: expected open, seen closed"), std::string::npos);
    EXPECT_NE(r.transcript.find("1 passed, 2 failed"), std::string::npos);
}

TEST(Scenario, SplitsWordsAndQuotedTextsWithEscapes) {
    const std::vector<host::Arg> args = host::split_line("expect text G 2 \"a \\\"b\\\" \\\\ \\xB0\" # note");
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[4].text, "a \"b\" \\ \xB0");
    EXPECT_TRUE(args[4].quoted);
    EXPECT_EQ(host::parse_number("0x1001C"), 0x1001C);
    EXPECT_EQ(host::parse_number("-2.5"), -2.5);
    EXPECT_EQ(host::parse_number("12abc"), std::nullopt);
    EXPECT_EQ(host::parse_number(""), std::nullopt);
}

}  // namespace
