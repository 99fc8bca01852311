// The simulated platform's Windows rules: path splitting, paths, ini profile strings, keys, windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "platform/sim/control.h"

namespace {

namespace sim = platform::sim;
namespace fs = std::filesystem;

TEST(PlatformSim, SplitPathLikeTheRuntime) {
    struct Case {
        const char* path;
        const char* drive;
        const char* folder;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"D:\\Games\\Sim\\fs2002.exe", "D:", "\\Games\\Sim\\", "fs2002", ".exe"},
        {"Z:\\tmp\\host\\panelhost.exe", "Z:", "\\tmp\\host\\", "panelhost", ".exe"},
        {"C:\\a.b\\name", "C:", "\\a.b\\", "name", ""},
        {"name.tar.gz", "", "", "name.tar", ".gz"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::PathParts parts{};
        platform::split_path(c.path, parts);
        EXPECT_STREQ(parts.drive, c.drive);
        EXPECT_STREQ(parts.folder, c.folder);
        EXPECT_STREQ(parts.name, c.name);
        EXPECT_STREQ(parts.extension, c.extension);
    }
}

TEST(PlatformSim, WindowsPathsMapToTheHostFolder) {
    sim::reset();
    sim::set_host_folder("/tmp/h");
    EXPECT_EQ(sim::to_linux_path("Z:\\tmp\\h\\\\Sound\\x.wav"), "/tmp/h/Sound/x.wav");
    EXPECT_EQ(sim::to_linux_path(".\\Sound\\Skyloft K240\\CLEAR.wav"), "/tmp/h/Sound/Skyloft K240/CLEAR.wav");
    EXPECT_EQ(sim::to_windows_path("/tmp/h"), "Z:\\tmp\\h");
    char exe[64];
    platform::executable_path(exe, sizeof exe);
    EXPECT_STREQ(exe, "Z:\\tmp\\h\\panelhost.exe");
    platform::executable_path(exe, 8);
    EXPECT_STREQ(exe, "Z:\\tmp\\");
    sim::reset();
}

class Profile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("platform_profile_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = sim::to_windows_path((dir_ / "SL240.ini").string());
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& text) { std::ofstream(dir_ / "SL240.ini", std::ios::binary) << text; }
    std::string contents() {
        std::ifstream in(dir_ / "SL240.ini", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string read(const char* section, const char* key, uint32_t size = 256, const char* fallback = "") {
        char buf[256] = {};
        const uint32_t n = platform::read_profile_string(section, key, fallback, buf, size, path_.c_str());
        EXPECT_EQ(n, std::strlen(buf));
        return buf;
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(Profile, ReadsWithWindowsRules) {
    write("; comment\r\n[Enginemeter]\r\n  eng1 =  7  \r\n;eng2=9\r\nquoted=\"  x \"\r\n[hobbsmeter]\nhobbs1=3\n");
    EXPECT_EQ(read("ENGINEMETER", "Eng1"), "7");
    EXPECT_EQ(read("Enginemeter", "eng2"), "");  // commented out
    EXPECT_EQ(read("Enginemeter", "quoted"), "  x ");
    EXPECT_EQ(read("Hobbsmeter", "hobbs1"), "3");
    EXPECT_EQ(read("Hobbsmeter", "eng1", 256, "def  "), "def");  // the default loses trailing blanks
    EXPECT_EQ(read("Missing", "x", 256, "d"), "d");
    EXPECT_EQ(read("Enginemeter", "quoted", 3), "  ");  // cut to size - 1
}

TEST_F(Profile, MissingFileGivesTheDefault) { EXPECT_EQ(read("Enginemeter", "eng1", 256, "5"), "5"); }

TEST_F(Profile, WritesCreateAndReplace) {
    EXPECT_TRUE(platform::write_profile_string("Hobbsmeter", "hobbs1", "  3", path_.c_str()));
    EXPECT_TRUE(platform::write_profile_string("Hobbsmeter", "hobbsdec", "   0", path_.c_str()));
    EXPECT_TRUE(platform::write_profile_string("Enginemeter", "eng1", "8", path_.c_str()));
    EXPECT_TRUE(platform::write_profile_string("HOBBSMETER", "hobbs1", "4", path_.c_str()));
    EXPECT_TRUE(platform::write_profile_string("Enginemeter", "eng2", " 5 ", path_.c_str()));
    // The value is stored exactly as given, blanks and all; reading strips them.
    EXPECT_EQ(contents(), "[Hobbsmeter]\r\nhobbs1=4\r\nhobbsdec=   0\r\n[Enginemeter]\r\neng1=8\r\neng2= 5 \r\n");
    EXPECT_EQ(read("Hobbsmeter", "hobbsdec"), "0");
    EXPECT_EQ(read("Enginemeter", "eng2"), "5");
}

// What a hand-edited file can hold: only the first copy of a section is read, a line without '=' names
// no key, and a byte-order mark on the first line hides the section header behind it.
TEST_F(Profile, ReadsHandEditedFilesAsWindowsDoes) {
    const struct {
        const char* file;
        const char* section;
        const char* key;
        const char* want;
    } cases[] = {
        {"[Custom Keys]\r\nuse custom keys=1\r\n[Other]\r\n[custom keys]\r\nmaster=65\r\n", "Custom Keys", "master",
         "dflt"},
        {"[Custom Keys]\r\nmaster=66\r\n[Custom Keys]\r\nmaster=65\r\n", "Custom Keys", "master", "66"},
        {"[Hobbsmeter]\r\nthobbs1\r\nthobbs1=5\r\n", "Hobbsmeter", "thobbs1", "5"},
        {"[Hobbsmeter]\r\n  thobbs1  \r\nthobbs1 = 6\r\n", "Hobbsmeter", "thobbs1", "6"},
        {"\xEF\xBB\xBF[Hobbsmeter]\r\nthobbs1=7\r\n[Enginemeter]\r\nhobbs1=4\r\n", "Hobbsmeter", "thobbs1", "dflt"},
        {"\xEF\xBB\xBF[Hobbsmeter]\r\nthobbs1=7\r\n[Enginemeter]\r\nhobbs1=4\r\n", "Enginemeter", "hobbs1", "4"},
        {"\xEF\xBB\xBF\r\n[Hobbsmeter]\r\nthobbs1=7\r\n", "Hobbsmeter", "thobbs1", "7"},
    };
    for (const auto& c : cases) {
        write(c.file);
        EXPECT_EQ(read(c.section, c.key, 256, "dflt"), c.want) << c.file;
    }
}

// A write into a file with two copies of a section goes to the first, which is the one read back.
TEST_F(Profile, WritesGoToTheFirstCopyOfASection) {
    write("[Custom Keys]\r\nmaster=66\r\n[Custom Keys]\r\nmaster=65\r\nflaps=70\r\n");
    EXPECT_TRUE(platform::write_profile_string("Custom Keys", "flaps", "71", path_.c_str()));
    EXPECT_EQ(contents(), "[Custom Keys]\r\nmaster=66\r\nflaps=71\r\n[Custom Keys]\r\nmaster=65\r\nflaps=70\r\n");
    EXPECT_EQ(read("Custom Keys", "flaps"), "71");
}

TEST(PlatformSim, KeysWindowsAndBoxes) {
    sim::reset();
    EXPECT_EQ(platform::async_key_state(0x11), 0);
    sim::set_key_down(0x11, true);
    EXPECT_NE(platform::async_key_state(0x11) & 0x8000, 0);
    EXPECT_EQ(platform::find_window("FS98MAIN"), nullptr);
    sim::set_main_window_class("FS98MAIN");
    EXPECT_NE(platform::find_window("fs98main"), nullptr);  // class names ignore case
    EXPECT_EQ(platform::find_window("MSCFSMAIN"), nullptr);
    EXPECT_EQ(platform::active_window(), platform::find_window("FS98MAIN"));
    sim::set_main_window_active(false);
    EXPECT_EQ(platform::active_window(), nullptr);
    platform::message_box(platform::find_window("FS98MAIN"), "text", "caption", 0x30);
    ASSERT_EQ(sim::message_boxes().size(), 1u);
    EXPECT_EQ(sim::message_boxes()[0].owner, sim::main_window_handle());
    sim::reset();
    EXPECT_TRUE(sim::message_boxes().empty());
}

TEST(PlatformSim, KeyCodesOutsideTheKeyboardAreNeverDown) {
    sim::reset();
    for (const int vk : {-65, -1, 256, 300, 0x7FFFFFFF, INT32_MIN}) {
        sim::set_key_down(vk, true);
        EXPECT_EQ(platform::async_key_state(vk), 0) << vk;
    }
    sim::set_key_down(44, true);
    EXPECT_EQ(platform::async_key_state(300), 0);
    EXPECT_EQ(platform::async_key_state(44 - 256), 0);
    sim::reset();
}

// Every file call fails as it does on Windows, never by throwing: a missing file, a folder, a symlink loop,
// a dangling link, an ini that is a folder.
TEST(PlatformSim, FileCallsFailQuietlyOnWhatIsNotAReadableFile) {
    sim::reset();
    const fs::path dir = fs::temp_directory_path() / ("platform_sim_files_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.wav");
    fs::create_symlink(dir / "loop_a.wav", dir / "loop_b.wav");
    fs::create_symlink(dir / "loop_b.wav", dir / "loop_a.wav");
    fs::create_symlink(dir / "gone.wav", dir / "dangling.wav");
    fs::create_directories(dir / "SL240.ini");
    for (const char* name : {"missing.wav", "folder.wav", "loop_a.wav", "dangling.wav"}) {
        SCOPED_TRACE(name);
        const std::string path = sim::to_windows_path((dir / name).string());
        platform::MappedFile mapped{};
        EXPECT_FALSE(platform::map_file(path.c_str(), mapped));
        EXPECT_EQ(platform::riff_open_file(path.c_str()), nullptr);
    }
    const std::string ini = sim::to_windows_path((dir / "SL240.ini").string());
    char out[16] = {};
    EXPECT_EQ(platform::read_profile_string("Hobbsmeter", "Hours", "7", out, sizeof out, ini.c_str()), 1u);
    EXPECT_STREQ(out, "7");
    EXPECT_FALSE(platform::write_profile_string("Hobbsmeter", "Hours", "8", ini.c_str()));
    fs::remove_all(dir);
}

// The chunk search of the multimedia reader: inside a parent it must start within the parent, and then walks
// on to the end of the file, whatever the RIFF length says.
TEST(PlatformSim, ChunkSearchStartsInsideTheParentAndWalksToTheFileEnd) {
    const unsigned char bytes[] = {'R', 'I', 'F', 'F', 12, 0, 0, 0, 'W', 'A', 'V', 'E',  // RIFF length 12: ends at 20
                                   'a', 'b', 'c', 'd', 2,  0, 0, 0, 1,   2,              // chunk at 12
                                   'd', 'a', 't', 'a', 2,  0, 0, 0, 3,   4};             // chunk at 22, past the length
    platform::RiffFile file = platform::riff_open_memory(bytes, sizeof bytes);
    platform::RiffChunk riff{}, chunk{};
    riff.form = platform::fourcc('W', 'A', 'V', 'E');
    ASSERT_TRUE(platform::riff_descend(file, riff, nullptr, platform::RiffSearch::kRiff));
    chunk.id = platform::fourcc('d', 'a', 't', 'a');
    ASSERT_TRUE(platform::riff_descend(file, chunk, &riff, platform::RiffSearch::kChunk));
    EXPECT_EQ(chunk.data_offset, 30u);
    // From the chunk's own end (22 > 20) a search inside the RIFF chunk finds nothing.
    platform::RiffChunk again{};
    again.id = platform::fourcc('d', 'a', 't', 'a');
    ASSERT_TRUE(platform::riff_ascend(file, chunk));
    EXPECT_FALSE(platform::riff_descend(file, again, &riff, platform::RiffSearch::kChunk));
    platform::riff_close(file);
}

}  // namespace
