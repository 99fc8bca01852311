#include "host/win32/sound_proxy.h"

#if defined(_WIN32)

#define DIRECTSOUND_VERSION 0x0800
#include <dsound.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace host::win32 {
namespace {

struct Record {
    uint64_t serial = 0;
    bool version8 = false;
    WAVEFORMATEX format{};
    std::vector<unsigned char> samples;
    int32_t volume = 0;
    double frame = 0;
    bool playing = false;
    bool looping = false;
    uint32_t play_calls = 0;
};

uint64_t g_next_serial = 1;
std::size_t g_live_devices = 0;
std::map<const void*, Record> g_records;  // by proxy

class BufferProxy final : public IDirectSoundBuffer {
  public:
    BufferProxy(IDirectSoundBuffer* real, bool version8, const DSBUFFERDESC& desc) : real_(real) {
        Record& r = g_records[this];
        r.serial = g_next_serial++;
        r.version8 = version8;
        if (desc.lpwfxFormat != nullptr) r.format = *desc.lpwfxFormat;
        r.samples.assign(desc.dwBufferBytes, 0);
    }

    STDMETHOD_(HRESULT, QueryInterface)(REFIID riid, void** out) override { return real_->QueryInterface(riid, out); }
    STDMETHOD_(ULONG, AddRef)() override {
        ++refs_;
        return real_->AddRef();
    }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG left = real_->Release();
        if (--refs_ == 0) {
            g_records.erase(this);
            delete this;
        }
        return left;
    }
    STDMETHOD(GetCaps)(LPDSBCAPS caps) override { return real_->GetCaps(caps); }
    STDMETHOD(GetCurrentPosition)(LPDWORD play, LPDWORD write) override {
        return real_->GetCurrentPosition(play, write);
    }
    STDMETHOD(GetFormat)(LPWAVEFORMATEX f, DWORD size, LPDWORD written) override {
        return real_->GetFormat(f, size, written);
    }
    STDMETHOD(GetVolume)(LPLONG v) override { return real_->GetVolume(v); }
    STDMETHOD(GetPan)(LPLONG p) override { return real_->GetPan(p); }
    STDMETHOD(GetFrequency)(LPDWORD f) override { return real_->GetFrequency(f); }
    STDMETHOD(GetStatus)(LPDWORD s) override { return real_->GetStatus(s); }
    STDMETHOD(Initialize)(LPDIRECTSOUND ds, LPCDSBUFFERDESC desc) override { return real_->Initialize(ds, desc); }
    STDMETHOD(Lock)(DWORD offset, DWORD bytes, LPVOID* p1, LPDWORD n1, LPVOID* p2, LPDWORD n2, DWORD flags) override {
        const HRESULT hr = real_->Lock(offset, bytes, p1, n1, p2, n2, flags);
        if (SUCCEEDED(hr)) locked_offset_ = offset;
        return hr;
    }
    STDMETHOD(Play)(DWORD r1, DWORD r2, DWORD flags) override {
        const HRESULT hr = real_->Play(r1, r2, flags);
        Record& r = g_records[this];
        ++r.play_calls;
        r.playing = true;
        r.looping = (flags & DSBPLAY_LOOPING) != 0;
        return hr;
    }
    STDMETHOD(SetCurrentPosition)(DWORD position) override {
        const HRESULT hr = real_->SetCurrentPosition(position);
        Record& r = g_records[this];
        if (SUCCEEDED(hr) && r.format.nBlockAlign != 0) r.frame = position / r.format.nBlockAlign;
        return hr;
    }
    STDMETHOD(SetFormat)(LPCWAVEFORMATEX f) override { return real_->SetFormat(f); }
    STDMETHOD(SetVolume)(LONG volume) override {
        const HRESULT hr = real_->SetVolume(volume);
        if (SUCCEEDED(hr)) g_records[this].volume = volume;
        return hr;
    }
    STDMETHOD(SetPan)(LONG pan) override { return real_->SetPan(pan); }
    STDMETHOD(SetFrequency)(DWORD f) override { return real_->SetFrequency(f); }
    STDMETHOD(Stop)() override {
        g_records[this].playing = false;
        return real_->Stop();
    }
    STDMETHOD(Unlock)(LPVOID p1, DWORD n1, LPVOID p2, DWORD n2) override {
        // What was written into the locked parts is what the buffer now holds.
        std::vector<unsigned char>& s = g_records[this].samples;
        if (p1 != nullptr && locked_offset_ + n1 <= s.size()) std::memcpy(s.data() + locked_offset_, p1, n1);
        if (p2 != nullptr && n2 <= s.size()) std::memcpy(s.data(), p2, n2);
        return real_->Unlock(p1, n1, p2, n2);
    }
    STDMETHOD(Restore)() override { return real_->Restore(); }

  private:
    ~BufferProxy() = default;
    IDirectSoundBuffer* real_;
    ULONG refs_ = 1;
    DWORD locked_offset_ = 0;
};

// Both device interfaces begin with the same methods; the version-8 one adds VerifyCertification.
class DeviceProxy final : public IDirectSound8 {
  public:
    DeviceProxy(IDirectSound* real, bool version8) : real_(real), version8_(version8) { ++g_live_devices; }

    STDMETHOD_(HRESULT, QueryInterface)(REFIID riid, void** out) override { return real_->QueryInterface(riid, out); }
    STDMETHOD_(ULONG, AddRef)() override {
        ++refs_;
        return real_->AddRef();
    }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG left = real_->Release();
        if (--refs_ == 0) delete this;
        return left;
    }
    STDMETHOD(CreateSoundBuffer)(LPCDSBUFFERDESC desc, LPLPDIRECTSOUNDBUFFER out, IUnknown* outer) override {
        IDirectSoundBuffer* real = nullptr;
        const HRESULT hr = real_->CreateSoundBuffer(desc, &real, outer);
        if (out == nullptr) return hr;
        *out = SUCCEEDED(hr) && real != nullptr ? new BufferProxy(real, version8_, *desc) : nullptr;
        return hr;
    }
    STDMETHOD(GetCaps)(LPDSCAPS caps) override { return real_->GetCaps(caps); }
    STDMETHOD(DuplicateSoundBuffer)(LPDIRECTSOUNDBUFFER original, LPLPDIRECTSOUNDBUFFER out) override {
        return real_->DuplicateSoundBuffer(original, out);
    }
    STDMETHOD(SetCooperativeLevel)(HWND window, DWORD level) override {
        return real_->SetCooperativeLevel(window, level);
    }
    STDMETHOD(Compact)() override { return real_->Compact(); }
    STDMETHOD(GetSpeakerConfig)(LPDWORD c) override { return real_->GetSpeakerConfig(c); }
    STDMETHOD(SetSpeakerConfig)(DWORD c) override { return real_->SetSpeakerConfig(c); }
    STDMETHOD(Initialize)(LPCGUID guid) override { return real_->Initialize(guid); }
    STDMETHOD(VerifyCertification)(LPDWORD certified) override {
        if (!version8_) return E_NOTIMPL;
        return reinterpret_cast<IDirectSound8*>(real_)->VerifyCertification(certified);
    }

  private:
    ~DeviceProxy() { --g_live_devices; }
    IDirectSound* real_;
    bool version8_;
    ULONG refs_ = 1;
};

HRESULT WINAPI create_device(LPCGUID guid, IDirectSound** out, LPUNKNOWN outer) {
    IDirectSound* real = nullptr;
    const HRESULT hr = DirectSoundCreate(guid, &real, outer);
    if (out != nullptr)
        *out =
            SUCCEEDED(hr) && real != nullptr ? reinterpret_cast<IDirectSound*>(new DeviceProxy(real, false)) : nullptr;
    return hr;
}

HRESULT WINAPI create_device8(LPCGUID guid, IDirectSound8** out, LPUNKNOWN outer) {
    IDirectSound8* real = nullptr;
    const HRESULT hr = DirectSoundCreate8(guid, &real, outer);
    if (out != nullptr)
        *out =
            SUCCEEDED(hr) && real != nullptr ? new DeviceProxy(reinterpret_cast<IDirectSound*>(real), true) : nullptr;
    return hr;
}

}  // namespace

std::vector<ObservedBuffer> recorded_buffers() {
    std::vector<ObservedBuffer> out;
    for (const auto& [proxy, r] : g_records)
        out.push_back({r.serial, r.version8, r.samples, r.volume, r.playing, r.looping, r.play_calls});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.serial < b.serial; });
    return out;
}

std::size_t live_devices() { return g_live_devices; }

void advance_recorded_clock(double seconds) {
    for (auto& [proxy, r] : g_records) {
        if (!r.playing || r.format.nBlockAlign == 0) continue;
        const double frames = static_cast<double>(r.samples.size() / r.format.nBlockAlign);
        r.frame += seconds * r.format.nSamplesPerSec;
        if (r.frame < frames) continue;
        if (r.looping && frames > 0) {
            r.frame = std::fmod(r.frame, frames);
        } else {
            r.playing = false;
            r.frame = 0;
        }
    }
}

void* recording_create_device() { return reinterpret_cast<void*>(&create_device); }
void* recording_create_device8() { return reinterpret_cast<void*>(&create_device8); }

}  // namespace host::win32

#endif
