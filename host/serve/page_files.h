// The page's own files, built into panelhost: the only files the server hands out.
#pragma once

#include <cstddef>
#include <string>

namespace serve {

struct PageFile {
    const char* path;  // "/index.html"
    const char* type;  // its Content-Type
    const unsigned char* data;
    std::size_t size;
};

// nullptr for any path that is not one of the page's files.
const PageFile* find_page_file(const std::string& path);

}  // namespace serve
