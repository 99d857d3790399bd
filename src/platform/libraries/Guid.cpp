#include "platform/libraries/Guid.h"

#include <uuid/uuid.h>

#include <cstring>
#include <optional>

#include "engine/runtime/EngineStatics.h"
#include "engine/runtime/Xoshiro256.h"

namespace kvl {

namespace {

// A stream apart from the rule draws and the engine's, so that drawing ids never shifts what a seed plays.
std::optional<Xoshiro256> seeded_;
// Unseeded, ids come from a stream whose whole state the system's random source gave: one system call an
// engine, where asking the system for each id cost a call per attack and routine started.
std::optional<Xoshiro256> system_;

Xoshiro256& SystemStream() {
    if (!system_) {
        uuid_t halves[2];
        uuid_generate_random(halves[0]);
        uuid_generate_random(halves[1]);
        std::uint64_t words[4];
        std::memcpy(words, halves, sizeof words);
        system_.emplace();
        system_->set_state({words[0], words[1], words[2], words[3]});
    }
    return *system_;
}

}  // namespace

KVL2_RESET_WITH_ENGINE(&Guid::UseSystem)

std::string Guid::NewGuidText() {
    uuid_t id;
    Xoshiro256& stream = seeded_ ? *seeded_ : SystemStream();
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = stream.Next();
        for (int i = 0; i < 8; ++i) id[half * 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    id[6] = static_cast<unsigned char>((id[6] & 0x0F) | 0x40);  // version 4: random
    id[8] = static_cast<unsigned char>((id[8] & 0x3F) | 0x80);  // the standard variant
    char text[37];
    uuid_unparse_lower(id, text);
    return std::string(text, 36);
}

// Mixed so that the stream differs from the engine's own, which starts from the same seed.
void Guid::DrawFromSeed(std::uint64_t seed) { seeded_.emplace(seed ^ 0x6a09e667f3bcc909ULL); }

void Guid::UseSystem() {
    seeded_.reset();
    system_.reset();
}

}  // namespace kvl
