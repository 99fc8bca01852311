// panelhost run without --host-dir: the simulator folder is found from the module's place, and the
// transcript names it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "panelhost_process.h"

namespace {

namespace fs = std::filesystem;

TEST(HostFolderCli, FoundBesideTheBuildsModuleOrAboveAnInstalledGaugesFolder) {
    const fs::path dir = fs::temp_directory_path() / ("host_folder_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Sim" / "Gauges");
    fs::copy_file(PANEL_MODULE_PATH, dir / "Sim" / "Gauges" / "sl240pnl.so");
    const fs::path scn = dir / "meter.scn";
    std::ofstream(scn) << "place 0 HOBBS\nkill all\nexpect ini Hobbsmeter thobbs1 \"  0\"\nini remove\n";

    // The build's host folder is shared with the scenario tests: this run leaves its settings file alone.
    const fs::path quiet = dir / "quiet.scn";
    std::ofstream(quiet) << "frame\n";
    const std::string build_hostdir = (fs::path(PANEL_MODULE_PATH).parent_path() / "hostdir").string();
    const test::Outcome beside = test::run_panelhost("run " + quiet.string() + " --module " + PANEL_MODULE_PATH);
    EXPECT_EQ(beside.code, 0) << beside.output;
    EXPECT_EQ(beside.output.rfind("host folder: " + build_hostdir +
                                      " (the build's own folder: this run writes its Gauges/SL240.ini; --host-dir "
                                      "names another)\n",
                                  0),
              0u)
        << beside.output;

    const fs::path installed = dir / "Sim" / "Gauges" / "sl240pnl.so";
    const test::Outcome in_sim = test::run_panelhost("run " + scn.string() + " --module " + installed.string());
    EXPECT_EQ(in_sim.code, 0) << in_sim.output;
    EXPECT_EQ(in_sim.output.rfind("host folder: " + (dir / "Sim").string() +
                                      " (found from the module's place: this run writes its Gauges/SL240.ini)\n",
                                  0),
              0u)
        << in_sim.output;
    EXPECT_NE(in_sim.output.find("expect ini Hobbsmeter thobbs1 \"  0\" => ok"), std::string::npos) << in_sim.output;
    fs::remove_all(dir);
}

}  // namespace
