// Loading a panel module the way the simulator does: through its exported Linkage and ImportTable only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/records.h"

namespace host {

class Module {
  public:
    // Loads the module at `path` and writes `services` into its ImportTable. On failure returns null
    // and sets `error`.
    static std::unique_ptr<Module> load(const std::string& path, panel::PanelServices* services, std::string& error);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& path() const { return path_; }
    // The name a panel file knows it by: the file name without folder and extension.
    std::string name() const;
    const panel::LinkageHead& linkage() const { return *linkage_; }
    // The gauge table up to its null entry.
    const std::vector<panel::GaugeHeader*>& gauges() const { return gauges_; }
    // Exact, case-sensitive match on the header's name.
    panel::GaugeHeader* find(const std::string& name) const;
    // Whether `gauge` is one of this module's.
    bool holds(const panel::GaugeHeader* gauge) const;
    // The base address the module was loaded at (its instance handle).
    uint32_t instance() const { return instance_; }
    // The bytes of the module's BITMAP resource `id` (a bitmap without file header); false if it has none.
    bool bitmap(uint32_t id, const unsigned char*& data, std::size_t& size) const;
    // Width and height of one of the module's bitmap resources; false when the image holds no such bitmap.
    bool bitmap_size(uint32_t id, panel::ImageSize& out) const;

  private:
    Module() = default;
    void* handle_ = nullptr;
    std::string path_;
    panel::LinkageHead* linkage_ = nullptr;
    panel::ImportTableRecord* imports_ = nullptr;
    std::vector<panel::GaugeHeader*> gauges_;
    uint32_t instance_ = 0;
};

}  // namespace host
