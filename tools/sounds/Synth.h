#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

constexpr int Rate = 22050;
using Buffer = std::vector<float>;

// The small synthesiser the game's sounds come from: oscillators, noise, envelopes, a filter, an echo, and a
// sequencer for the music loops. Everything is seeded, so a build always writes the same bytes.
Buffer Effect(const std::string &name);
// A loop of at least minSeconds that ends where it starts: mood "home", "fight", "boss" or "title".
Buffer Music(const std::string &mood, uint64_t seed, double minSeconds);
// Which recipe a clip's name asks for ("Sounds/music_home" -> music home; "Sounds/hit" -> hit ...).
Buffer ForClip(const std::string &name);
// 16-bit mono PCM WAV.
std::string Wav(const Buffer &samples);

} // namespace sounds
