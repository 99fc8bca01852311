// The settings file is outside input: whatever a user, a crash or another program left in it, reading
// must not fail and a write must keep every other line as it was. And the meters themselves read such a
// file through the loaded module without harm.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/host.h"
#include "platform/platform.h"
#include "platform/sim/control.h"

namespace {

namespace fs = std::filesystem;
namespace sim = platform::sim;

class DamagedIni : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("damaged_ini_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "Gauges");
        file_ = dir_ / "Gauges" / "SL240.ini";
        path_ = sim::to_windows_path(file_.string());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(file_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_);
        sim::reset();
    }
    void write(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string contents() const {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string read(const char* section, const char* key, uint32_t size = 256) {
        char buf[256];
        std::memset(buf, 'X', sizeof buf);
        const uint32_t n = platform::read_profile_string(section, key, "", buf, size, path_.c_str());
        EXPECT_LT(n, size);
        EXPECT_EQ(n, std::strlen(buf));
        return buf;
    }
    fs::path dir_, file_;
    std::string path_;
};

TEST_F(DamagedIni, DamagedLinesAreSkippedAndTheGoodKeysStillRead) {
    write(
        "[Enginemeter\r\nhobbs1=4\r\n[]\r\n=5\r\n]]][[[\r\n[Hobbsmeter]\r\ngarbage without equals\r\n"
        "thobbs1=2\r\n[Enginemeter]\r\nhobbs10 = 6\r\n\x1a\xff\xfe");
    EXPECT_EQ(read("Enginemeter", "hobbs1"), "");  // its section header never closed
    EXPECT_EQ(read("Hobbsmeter", "thobbs1"), "2");
    EXPECT_EQ(read("Enginemeter", "hobbs10"), "6");
    EXPECT_TRUE(platform::write_profile_string("Hobbsmeter", "thobbs1", "3", path_.c_str()));
    const std::string after = contents();
    EXPECT_NE(after.find("garbage without equals\r\nthobbs1=3\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("]]][[["), std::string::npos);
    EXPECT_NE(after.find("hobbs10 = 6"), std::string::npos);
}

TEST_F(DamagedIni, BinaryBytesReadWithoutHarmAndAValueEndsAtANul) {
    std::string bytes = "[Enginemeter]\r\nhobbs1=7";
    bytes += '\0';
    bytes += "99\r\nhobbsdec=";
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    bytes += "\r\n[Hobbsmeter]\r\nthobbs1=1\r\n";
    write(bytes);
    EXPECT_EQ(read("Enginemeter", "hobbs1"), "7");
    read("Enginemeter", "hobbsdec");
    EXPECT_EQ(read("Hobbsmeter", "thobbs1"), "1");
    EXPECT_TRUE(platform::write_profile_string("Hobbsmeter", "thobbs1", "2", path_.c_str()));
    EXPECT_EQ(read("Enginemeter", "hobbs1"), "7");
    EXPECT_EQ(read("Hobbsmeter", "thobbs1"), "2");
}

TEST_F(DamagedIni, OverLongValuesAreCutToTheBufferAndWrittenWhole) {
    const std::string huge(100000, '9');
    write("[Enginemeter]\r\nhobbs1=" + huge + "\r\nhobbs10=3\r\n");
    EXPECT_EQ(read("Enginemeter", "hobbs1"), std::string(255, '9'));
    EXPECT_EQ(read("Enginemeter", "hobbs1", 1), "");
    EXPECT_TRUE(platform::write_profile_string("Enginemeter", "hobbs100", huge.c_str(), path_.c_str()));
    EXPECT_EQ(read("Enginemeter", "hobbs10"), "3");
    EXPECT_NE(contents().find("hobbs100=" + huge + "\r\n"), std::string::npos);
}

TEST_F(DamagedIni, AHugeFileKeepsEveryLine) {
    std::string bytes = "[Custom Keys]\r\n";
    for (int i = 0; i < 100000; ++i) bytes += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    write(bytes);
    EXPECT_TRUE(platform::write_profile_string("Enginemeter", "hobbs1", "5", path_.c_str()));
    EXPECT_EQ(contents(), bytes + "[Enginemeter]\r\nhobbs1=5\r\n");
    EXPECT_EQ(read("custom keys", "KEY99999"), "99999");
}

TEST_F(DamagedIni, AReadOnlyFileIsNeitherChangedNorHarmed) {
    write("[Enginemeter]\r\nhobbs1=4\r\n");
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(platform::write_profile_string("Enginemeter", "hobbs1", "5", path_.c_str()));
    EXPECT_EQ(contents(), "[Enginemeter]\r\nhobbs1=4\r\n");
    EXPECT_EQ(read("Enginemeter", "hobbs1"), "4");
    EXPECT_FALSE(fs::exists(file_.string() + ".new"));
}

TEST_F(DamagedIni, AMissingFolderFailsTheWriteAndCreatesNothing) {
    const std::string elsewhere = sim::to_windows_path((dir_ / "NoSuchFolder" / "SL240.ini").string());
    EXPECT_FALSE(platform::write_profile_string("Enginemeter", "hobbs1", "5", elsewhere.c_str()));
    EXPECT_FALSE(fs::exists(dir_ / "NoSuchFolder"));
}

// Through the module: a damaged file loads what can be read, non-numbers count as 0, and the pre-kill
// write puts the meters back without touching the user's other sections.
TEST_F(DamagedIni, TheMetersReadADamagedFileAndKeepTheRest) {
    write(
        "[Custom Keys]\r\nuse custom keys=1\r\n[hobbsmeter]\r\nTHOBBS1=seven\r\nthobbs10=\x01\x02\r\n"
        "thobbs100=99999999999999999999\r\nthobbsdec=  1234xyz\r\n");
    sim::set_host_folder(dir_.string());
    {
        host::Host h;
        std::string error;
        ASSERT_TRUE(h.load(PANEL_MODULE_PATH, error)) << error;
        host::Placement& p = h.place(0, h.module()->find("HOBBS"));
        h.frame();
        EXPECT_EQ(p.readout[3].value, 0);  // "seven" reads as 0
        EXPECT_EQ(p.readout[4].value, 0);
        EXPECT_EQ(p.readout[5].value, 9);  // saturated, and the icon stays on its ten pictures
        EXPECT_NEAR(p.readout[2].axes[1], 1234.0 / 360.0, 1e-9);
        h.kill_all();
    }
    const std::string after = contents();
    EXPECT_NE(after.find("[Custom Keys]\r\nuse custom keys=1\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("THOBBS1=  0\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("thobbs100=2147483647\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("thobbsdec=1234\r\n"), std::string::npos) << after;
}

}  // namespace
