#include "host/tokens.h"

#include <cstring>

namespace host {
namespace {

// Tokens the panel reads as 32-bit integers (selector positions). Every other token is a 64-bit float.
struct KindRow {
    uint32_t id;
    TokenKind kind;
};

constexpr KindRow kTokenKinds[] = {
    {16, TokenKind::kInt32},   // ADF frequency, digit-packed
    {38, TokenKind::kInt32},   // transponder code, digit-packed
    {43, TokenKind::kInt32},   // nav 1 TO/FROM: 0 none, 1 TO, 2 FROM
    {52, TokenKind::kInt32},   // nav 2 TO/FROM
    {132, TokenKind::kInt32},  // magneto switch position
};

}  // namespace

TokenKind token_kind(uint32_t id) {
    for (const KindRow& row : kTokenKinds)
        if (row.id == id) return row.kind;
    return TokenKind::kFloat64;
}

double Tokens::get(uint32_t id) const {
    auto it = values_.find(id);
    return it == values_.end() ? 0.0 : it->second;
}

void Tokens::set(uint32_t id, double value) { values_[id] = value; }

void Tokens::lookup(panel::ModuleVar& var) const {
    const double v = get(var.id);
    if (token_kind(var.id) == TokenKind::kInt32) {
        const int32_t i = static_cast<int32_t>(v);
        std::memset(&var.value, 0, sizeof var.value);
        std::memcpy(&var.value, &i, sizeof i);
    } else {
        var.value = v;
    }
}

}  // namespace host
