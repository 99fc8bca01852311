// panelart: draws every picture a panel module names, from the module's own records.
//
//   panelart MODULE NAME --bmp-dir DIR [--rc FILE] [--table PREFIX] [--list]
//
// MODULE is a build of the module without pictures, loaded only to read its records (nothing in it runs).
// DIR receives one .bmp file per picture (ID.bmp, hexadecimal); --rc writes the Windows resource script
// naming them; --table writes the Linux module's resource section: PREFIX.bin (the bitmaps without file
// headers), PREFIX.S (which embeds it) and PREFIX.cpp (the table the simulated platform reads). --list
// prints the geometry of every picture. Files are written only when their bytes change, and the same
// records always give the same bytes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/art/draw.h"
#include "assets/art/layout.h"
#include "assets/art/table.h"

namespace {

bool write_if_changed(const std::string& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string hex(uint32_t id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X", id);
    return buf;
}

// FNV-1a over every picture, so the scripts change whenever a picture does.
uint64_t fingerprint(const std::map<uint32_t, std::vector<uint8_t>>& dibs) {
    uint64_t h = 1469598103934665603ull;
    for (const auto& [id, dib] : dibs) {
        for (int k = 0; k < 4; ++k) h = (h ^ ((id >> (8 * k)) & 0xFF)) * 1099511628211ull;
        for (uint8_t b : dib) h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

std::string file_header(const std::vector<uint8_t>& dib) {
    const uint32_t size = static_cast<uint32_t>(14 + dib.size());
    const uint32_t bits = 14 + 40 + 256 * 4;
    std::string h = "BM";
    for (uint32_t v : {size, 0u, bits})
        for (int k = 0; k < 4; ++k) h.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: panelart MODULE NAME --bmp-dir DIR [--rc FILE] [--table PREFIX] [--list]\n");
        return 2;
    }
    const std::string module_path = argv[1], name = argv[2];
    std::string bmp_dir, rc, table;
    bool list = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "panelart: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--bmp-dir")
            bmp_dir = value();
        else if (a == "--rc")
            rc = value();
        else if (a == "--table")
            table = value();
        else if (a == "--list")
            list = true;
        else {
            std::fprintf(stderr, "panelart: unknown option %s\n", a.c_str());
            return 2;
        }
    }

    std::string error;
    std::vector<art::Gauge> gauges = art::gauges_of_module(module_path, error);
    if (!error.empty()) {
        std::fprintf(stderr, "panelart: %s\n", error.c_str());
        return 1;
    }

    const std::map<uint32_t, art::Picture> pictures = art::lay_out(gauges);
    // Every picture must say what it is: a bitmap the art table does not know is a build error.
    int unknown = 0;
    for (const auto& [id, p] : pictures)
        if (art::art_of(id) == nullptr) {
            std::fprintf(stderr, "panelart: bitmap 0x%04X of gauge %s has no entry in the art table\n", id,
                         p.gauge->name);
            ++unknown;
        }
    if (unknown > 0) return 1;
    std::map<uint32_t, std::vector<uint8_t>> dibs;
    for (const auto& [id, p] : pictures) {
        dibs[id] = art::draw(p, gauges);
        if (list)
            std::printf("%04X %-10s %3dx%-3d pivot %d,%d %s %s type %d frame %d/%d at %d,%d\n", id,
                        art::role_name(p.role), p.w, p.h, p.pivot_x, p.pivot_y,
                        p.transparent ? "transparent" : "opaque", p.gauge->name, p.element->type, p.frame, p.frames,
                        p.element->position.x, p.element->position.y);
    }
    if (list) std::printf("%zu pictures for %zu gauges\n", pictures.size(), gauges.size());

    bool ok = true;
    if (!bmp_dir.empty()) {
        std::filesystem::create_directories(bmp_dir);
        for (const auto& [id, dib] : dibs)
            ok &= write_if_changed(bmp_dir + "/" + hex(id) + ".bmp",
                                   file_header(dib) + std::string(dib.begin(), dib.end()));
    }
    const uint64_t print = fingerprint(dibs);
    if (!rc.empty()) {
        std::ostringstream s;
        s << "// Generated by panelart from the records of " << name << ": its bitmap resources.\n";
        s << "// Pictures " << std::hex << print << std::dec << "\n";
        for (const auto& [id, dib] : dibs)
            s << "0x" << hex(id) << " BITMAP \"" << std::filesystem::absolute(bmp_dir).generic_string() << "/"
              << hex(id) << ".bmp\"\n";
        // windres refuses a script without resources: a module that names no picture yet carries one word.
        if (dibs.empty()) s << "PANEL_NO_PICTURES RCDATA { 0 }\n";
        ok &= write_if_changed(rc, s.str());
    }
    if (!table.empty()) {
        std::string blob;
        std::ostringstream cpp;
        const std::string symbol = "panel_pictures_" + name;
        cpp << "// Generated by panelart from the records of " << name << ": its bitmap resources, announced to\n"
            << "// the simulated platform while the module image is loaded. Pictures " << std::hex << print << std::dec
            << ".\n"
            << "#include <iterator>\n\n#include \"platform/sim/control.h\"\n\n"
            << "extern \"C\" const unsigned char " << symbol << "[];\n\nnamespace {\n\n"
            << "const platform::sim::Resource kPictures[] = {\n";
        for (const auto& [id, dib] : dibs) {
            cpp << "    {platform::ResourceType::kBitmap, 0x" << hex(id) << ", nullptr, " << symbol << " + "
                << blob.size() << ", " << dib.size() << "},\n";
            blob.append(dib.begin(), dib.end());
            while (blob.size() % 4 != 0) blob.push_back('\0');
        }
        if (dibs.empty()) cpp << "    {platform::ResourceType::kBitmap, 0, nullptr, " << symbol << ", 0},\n";
        cpp << "};\n\n"
            << "struct PictureSection {\n"
            << "    PictureSection() {\n"
            << "        platform::sim::register_resources(\"" << name << "\", kPictures, "
            << (dibs.empty() ? "0" : "std::size(kPictures)") << ", \"pictures\");\n"
            << "    }\n"
            << "    ~PictureSection() { platform::sim::unregister_resources(\"" << name << "\"); }\n"
            << "    PictureSection(const PictureSection&) = delete;\n"
            << "    PictureSection& operator=(const PictureSection&) = delete;\n"
            << "};\n\nconst PictureSection kSection;\n\n}  // namespace\n";
        if (blob.empty()) blob.assign(4, '\0');
        std::ostringstream as;
        as << "// Generated by panelart: the pictures of " << name << ", " << std::hex << print << std::dec << ".\n"
           << "    .section .rodata\n    .balign 4\n    .globl " << symbol << "\n    .hidden " << symbol << "\n"
           << symbol << ":\n    .incbin \"" << std::filesystem::absolute(table + ".bin").generic_string() << "\"\n"
           << "    .section .note.GNU-stack,\"\",@progbits\n";
        ok &= write_if_changed(table + ".bin", blob);
        ok &= write_if_changed(table + ".S", as.str());
        ok &= write_if_changed(table + ".cpp", cpp.str());
    }
    if (!ok) {
        std::fprintf(stderr, "panelart: could not write the pictures of %s\n", name.c_str());
        return 1;
    }
    return 0;
}
