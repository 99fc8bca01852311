// The command line and the scenario runner's error paths: exit code 2 with a message naming the problem,
// and nothing run after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host/scenario.h"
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
        {"run /nonexistent.scn", "/nonexistent.scn: file not found"},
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
    EXPECT_NE(o.output.find(" 44  CLICK_RADIOS              100 mm  none      complete"), std::string::npos);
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
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    std::ostringstream out, err;
    host::Runner runner({PANEL_MODULE_PATH, "", ""}, out, err);
    const int code = runner.run({path});
    return {code, out.str(), err.str()};
}

TEST(Scenario, ScriptErrorsStopTheRunWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"place 0 CLICK_ATC\nfly 3\nframe\n", "bad.scn:2: unknown command \"fly\""},
        {"place 0 NO_SUCH_GAUGE\nframe\n", "bad.scn:1: unknown gauge \"NO_SUCH_GAUGE\""},
        {"place 0 CLICK_ATC\nclick CLICK_ATC 1 1 left\nprint CLICK_ATC#2\n", "bad.scn:3: gauge \"CLICK_ATC#2\" is not placed"},
        {"place 7 CLICK_ATC\n", "bad.scn:1: unknown window 7"},
        {"place 0 CLICK_ATC\nframe 1x\n", "bad.scn:2: bad number \"1x\""},
        {"token 5 twelve\n", "bad.scn:1: bad number \"twelve\""},
        {"frame\nexpect text CLICK_ATC 0 \"abc\n", "bad.scn:2: unterminated text"},
        {"frame 1 2\n", "bad.scn:1: wrong number of arguments for \"frame\""},
        {"expect colour CLICK_ATC 0\n", "bad.scn:1: unknown expectation \"colour\""},
        {"place 0 CLICK_ATC\nexpect shown CLICK_ATC 1\n", "bad.scn:2: gauge \"CLICK_ATC\" has no element 1"},
        {"place 0 CLICK_ATC\narea CLICK_ATC 1 left\n", "bad.scn:2: mouse record 1 of \"CLICK_ATC\" takes no events"},
    };
    for (const auto& [text, message] : cases) {
        const ScriptRun r = run_script("bad.scn", text);
        EXPECT_EQ(r.code, 2) << text;
        EXPECT_NE(r.errors.find(message), std::string::npos) << text << " said: " << r.errors;
        EXPECT_EQ(r.transcript.find("passed"), std::string::npos) << "nothing runs after the error:\n" << r.transcript;
    }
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
