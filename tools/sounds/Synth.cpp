/*
 * Renders sounds as mono float samples from a clip name and serialises them as WAV bytes. Nearly
 * all of it rests on Add, which mixes one enveloped oscillator voice into a growing buffer; a
 * recipe is a handful of such voices at different offsets. ForClip is the entry that chooses:
 * music names go to Music, which sequences bars from a Mood, and other names go to a fixed recipe,
 * then to a recipe found by word, then to a plain blip. Generators are local and seeded from
 * constants, arguments or the name's hash, so calls share no changing state. Levels may pass 1
 * while layers are summed, and Normalise brings them back at the end.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sounds {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A splitmix64 generator: the state advances by a constant and the output is a scrambled copy of
// it. Unlike the standard distributions, it gives the same numbers with every standard library, so
// changing it alters every noise voice and melody.
class Rng {
public:
    // The multiplication spreads neighbouring seeds such as 100 and 101 far apart in the state;
    // seed 0 gives state 1.
    explicit Rng(uint64_t seed) : s_(seed * 2654435761u + 1) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result is in [0, 1) and
    // never reaches 1.
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }
    double Signed() { return Unit() * 2 - 1; }
    // Gives 0 to n - 1. A zero or negative n returns 0 without a draw, which avoids a modulo by
    // zero.
    int Int(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }

private:
    uint64_t s_;
};

// Xor then multiply for each byte, in the manner of FNV-1a. The result seeds the music and picks
// the fallback pitch, so another hash would change how existing clips sound. Reading bytes as
// unsigned keeps values above 127 the same where char is signed.
uint64_t Hash(const std::string &s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Phase is counted in cycles, not radians. Only Noise draws from rng, once per sample, and it
// ignores the phase.
double Osc(Wave w, double phase, Rng &rng) {
    // The floor wraps negative phases into [0, 1) too, which matters because strong frequency
    // modulation can run the phase backwards.
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(2 * Pi * p);
    case Wave::Triangle:
        // Starts at its peak: p = 0 gives 1, p = 0.25 gives 0 and p = 0.5 gives -1.
        return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square: // a softened square: fewer harsh edges at this rate
        return std::tanh(std::sin(2 * Pi * p) * 4) * 0.8;
    case Wave::Saw:
        return (2 * p - 1) * 0.7;
    case Wave::Noise:
        return rng.Signed();
    }
    return 0;
}

// Equal temperament around note 69 at 440 Hz: 81 gives 880 and 57 gives 220. Fractions of a note
// work as well.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Recipes fill this by position, so the field order is part of every recipe and a new field
// belongs at the end. For example {Noise, 1, 1, 0.14, 0.001, 0.04, 22, 0.7, 0, 3200, 0, 2, 11}
// lasts 0.14 s with attack 0.001, release 0.04, decay 22 and volume 0.7, no vibrato, a 3200 Hz
// lowpass, no modulation at the default ratio 2, and seed 11.
struct Voice {
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 440; // frequency at the start and at the end (exponential glide)
    double seconds = 0.2;
    double attack = 0.005, release = 0.05;
    double decay = 0; // > 0: exponential fall per second after the attack
    double volume = 0.5;
    double vibrato = 0; // depth in semitones
    double lowpass = 0; // 0: none, else cutoff in Hz
    double fm = 0;      // modulation index of a sine modulator at ratio fmRatio
    double fmRatio = 2;
    uint64_t seed = 1;
};

// Mixes a voice on top of what b already holds from sample at onwards. The buffer grows with
// silence when the voice runs past its end and is never shortened, so voices can be added in any
// order.
void Add(Buffer &b, size_t at, const Voice &v) {
    size_t n = size_t(v.seconds * Rate);
    if (b.size() < at + n)
        b.resize(at + n, 0);
    // The generator is new for each voice, so two noise voices with the same seed produce
    // identical noise; layers that should differ need different seeds.
    Rng rng(v.seed);
    double phase = 0, mphase = 0, lp = 0;
    // Coefficient of a one-pole lowpass: the share of the gap to the input closed per sample. A
    // 3200 Hz cutoff at 22050 samples a second gives about 0.6; lower cutoffs give less and sound
    // duller.
    double a = v.lowpass > 0 ? 1 - std::exp(-2 * Pi * v.lowpass / Rate) : 1;
    for (size_t i = 0; i < n; ++i) {
        // k runs from 0 at the first sample to 1 at the last; the n > 1 test avoids dividing by
        // zero for a one-sample voice.
        double t = double(i) / Rate, k = n > 1 ? double(i) / double(n - 1) : 0;
        // Glides by equal ratios, as pitch is heard: 190 to 55 Hz passes about 102 Hz halfway, not
        // 122.5. Both ends must be above zero, which is why noise voices pass 1 and 1.
        double f = v.f0 * std::pow(v.f1 / v.f0, k);
        if (v.vibrato > 0)
            f *= std::pow(2.0, v.vibrato * std::sin(2 * Pi * 5.5 * t) / 12);
        // Both phases are accumulated sample by sample. Computing them as frequency times time
        // would make the wave jump while the frequency glides or wobbles.
        mphase += f * v.fmRatio / Rate;
        // The modulator scales the momentary frequency by 1 + fm * sin, so an index above 1 makes
        // it negative for part of each modulator cycle.
        phase += f / Rate + (v.fm > 0 ? v.fm * std::sin(2 * Pi * mphase) * f / Rate : 0);
        double s = Osc(v.wave, phase, rng);
        lp += a * (s - lp);
        s = v.lowpass > 0 ? lp : s;
        // The floor of 0.0001 s avoids 0 / 0 on the first sample when the attack is zero.
        double env = std::min(1.0, t / std::max(v.attack, 1e-4));
        // The fall starts once the attack is over, so it meets the peak without a step. A decay of
        // 5 leaves e^-5, under 1 %, one second later.
        if (v.decay > 0 && t > v.attack)
            env *= std::exp(-v.decay * (t - v.attack));
        // The release lies inside the voice's length, not after it: the last release seconds fade
        // towards zero so the cut does not click. A voice shorter than its release starts already
        // lowered.
        double left = v.seconds - t;
        if (left < v.release)
            env *= std::max(0.0, left / v.release);
        b[at + i] += float(s * env * v.volume);
    }
}

// Turns seconds into a sample index, rounding down: 0.05 s gives 1102. Negative times become 0,
// since converting a negative value to size_t would be undefined.
size_t At(double seconds) {
    return size_t(std::max(0.0, seconds) * Rate);
}

// Scales up as well as down until the loudest sample sits at peak. A silent or empty buffer is
// left alone, which avoids dividing by zero.
void Normalise(Buffer &b, double peak) {
    float m = 0;
    for (float s : b)
        m = std::max(m, std::abs(s));
    if (m > 0)
        for (float &s : b)
            s = float(s / m * peak);
}

// ---------------------------------------------------------------- effects

Buffer Blip(double note, double seconds, Wave w = Wave::Triangle) {
    Buffer b;
    // Equal start and end frequencies hold the pitch still; the decay of 18 is what makes it a
    // short tick.
    Add(b, 0, {w, Midi(note), Midi(note), seconds, 0.003, 0.03, 18, 0.6});
    return b;
}

// Notes start step apart but last step + tail, so they ring into each other. Two notes with step
// 0.06 and tail 0.16 give 0.28 s. Each has a sine an octave up at 30 % of the volume, fading
// faster, which brightens the onset.
Buffer Arpeggio(std::initializer_list<double> notes, double step, Wave w, double tail, double volume = 0.5) {
    Buffer b;
    double t = 0;
    for (double n : notes) {
        Add(b, At(t), {w, Midi(n), Midi(n), step + tail, 0.004, 0.08, 5, volume});
        Add(b, At(t), {Wave::Sine, Midi(n + 12), Midi(n + 12), step + tail, 0.004, 0.08, 7, volume * 0.3});
        t += step;
    }
    return b;
}

// A noise slap over a sine dropping from 190 to 55 Hz. A critical hit keeps both and adds a square
// chirp and a second, later burst with its own seed.
Buffer Hit(bool crit) {
    Buffer b;
    Add(b, 0, {Wave::Noise, 1, 1, 0.14, 0.001, 0.04, 22, 0.7, 0, 3200, 0, 2, 11});
    Add(b, 0, {Wave::Sine, 190, 55, 0.16, 0.001, 0.04, 14, 0.8});
    if (crit) {
        Add(b, 0, {Wave::Square, Midi(88), Midi(84), 0.12, 0.001, 0.04, 20, 0.25});
        Add(b, At(0.03), {Wave::Noise, 1, 1, 0.2, 0.001, 0.05, 10, 0.4, 0, 6000, 0, 2, 12});
    }
    return b;
}

Buffer Death() {
    Buffer b;
    Add(b, 0, {Wave::Saw, 320, 70, 0.55, 0.005, 0.15, 2.5, 0.45, 0.4, 1800});
    Add(b, 0, {Wave::Noise, 1, 1, 0.45, 0.003, 0.2, 6, 0.35, 0, 1200, 0, 2, 21});
    Add(b, At(0.12), {Wave::Sine, 120, 40, 0.4, 0.005, 0.2, 4, 0.5});
    return b;
}

// Sweeps a band of noise from one frequency to another. It bypasses Add because a Voice has a
// fixed cutoff, and here the cutoff moves with every sample.
Buffer Whoosh(double from, double to, double seconds, uint64_t seed) {
    Buffer b;
    size_t n = At(seconds);
    b.resize(n);
    Rng rng(seed);
    double lp = 0, lp2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double k = double(i) / double(n);
        // The sweep goes by equal ratios: 300 to 3000 Hz passes about 949 Hz at the middle.
        double cutoff = from * std::pow(to / from, k);
        double a = 1 - std::exp(-2 * Pi * cutoff / Rate);
        lp += a * (rng.Signed() - lp);
        // A second lowpass follows the first. Subtracting it from the first removes the lows, so
        // what remains is a band around the moving cutoff.
        lp2 += a * (lp - lp2);
        // Half a sine wave over the length: silent at the start, loudest in the middle and fading
        // out, so no attack or release is needed.
        double env = std::sin(Pi * k);
        b[i] = float((lp - lp2) * env * 2.2);
    }
    return b;
}

// Matches whole names and returns an empty buffer for an unknown one. Levels are left raw, so when
// ForClip scales the result, the volumes in a recipe only set the balance between its layers.
Buffer EffectNamed(const std::string &n) {
    if (n == "ui_in")
        return Arpeggio({72, 79}, 0.06, Wave::Triangle, 0.16, 0.45);
    if (n == "ui_out")
        return Arpeggio({79, 72}, 0.06, Wave::Triangle, 0.14, 0.4);
    if (n == "button_down" || n == "click") {
        Buffer b = Blip(86, 0.05, Wave::Square);
        Add(b, 0, {Wave::Noise, 1, 1, 0.02, 0.001, 0.01, 60, 0.3, 0, 5000, 0, 2, 3});
        return b;
    }
    if (n == "button_up")
        return Blip(93, 0.04, Wave::Triangle);
    if (n == "hit")
        return Hit(false);
    if (n == "hit_crit")
        return Hit(true);
    if (n == "hurt") {
        Buffer b = Hit(false);
        Add(b, 0, {Wave::Square, Midi(64), Midi(58), 0.18, 0.002, 0.05, 8, 0.25});
        return b;
    }
    if (n == "death")
        return Death();
    if (n == "success")
        return Arpeggio({72, 76, 79, 84}, 0.09, Wave::Square, 0.35, 0.35);
    if (n == "fail")
        return Arpeggio({67, 63, 60, 55}, 0.12, Wave::Triangle, 0.3, 0.45);
    if (n == "star") {
        Buffer b;
        Add(b, 0, {Wave::Sine, Midi(88), Midi(88), 0.6, 0.002, 0.1, 5, 0.5, 0, 0, 2.5, 3.5});
        Add(b, At(0.08), {Wave::Sine, Midi(95), Midi(95), 0.6, 0.002, 0.1, 5, 0.35, 0, 0, 2.5, 3.5});
        return b;
    }
    if (n == "level_up") {
        Buffer b = Arpeggio({60, 64, 67, 72, 76, 79, 84}, 0.07, Wave::Square, 0.5, 0.3);
        // Six sparkles over the end of the run, from 0.45 to 0.70 s, at notes 96, 98, 100 and then
        // the same three again.
        for (int i = 0; i < 6; ++i)
            Add(b, At(0.45 + i * 0.05),
                {Wave::Sine, Midi(96 + i % 3 * 2), Midi(96 + i % 3 * 2), 0.2, 0.002, 0.08, 12, 0.15});
        return b;
    }
    if (n == "pickup") {
        Buffer b;
        Add(b, 0, {Wave::Square, Midi(83), Midi(83), 0.07, 0.002, 0.02, 10, 0.3});
        Add(b, At(0.07), {Wave::Square, Midi(88), Midi(88), 0.22, 0.002, 0.1, 9, 0.3});
        return b;
    }
    if (n == "coin") { // a bright metallic ting, a fifth above the pickup's
        Buffer b;
        Add(b, 0, {Wave::Sine, Midi(95), Midi(95), 0.05, 0.001, 0.02, 14, 0.35, 0, 0, 3, 3.5});
        Add(b, At(0.05), {Wave::Sine, Midi(100), Midi(100), 0.3, 0.001, 0.12, 9, 0.35, 0, 0, 3, 3.5});
        return b;
    }
    if (n == "shot_arrow")
        return Whoosh(800, 5000, 0.22, 31);
    if (n == "shot_slash") {
        Buffer b = Whoosh(2500, 600, 0.2, 33);
        Add(b, 0, {Wave::Sine, Midi(90), Midi(86), 0.08, 0.001, 0.03, 25, 0.12});
        return b;
    }
    if (n == "shot_magic") {
        Buffer b;
        Add(b, 0, {Wave::Sine, Midi(76), Midi(88), 0.25, 0.003, 0.1, 6, 0.45, 0.3, 0, 4, 1.5});
        return b;
    }
    if (n == "shot_blast") { // a short hard thump: the cannon kind of shot, lighter than an explosion
        Buffer b;
        Add(b, 0, {Wave::Noise, 1, 1, 0.22, 0.001, 0.12, 14, 0.7, 0, 2200, 0, 2, 35});
        Add(b, 0, {Wave::Sine, 160, 48, 0.2, 0.001, 0.08, 12, 0.8});
        return b;
    }
    if (n == "shot_spark") { // a bright crackle
        Buffer b;
        Add(b, 0, {Wave::Square, Midi(96), Midi(84), 0.12, 0.001, 0.04, 16, 0.25, 0, 0, 6, 3.1});
        Add(b, 0, {Wave::Noise, 1, 1, 0.1, 0.001, 0.05, 25, 0.3, 0, 7000, 0, 2, 37});
        return b;
    }
    if (n == "shot_bolt") { // an electric zap falling away
        Buffer b;
        Add(b, 0, {Wave::Saw, Midi(91), Midi(67), 0.2, 0.001, 0.06, 6, 0.4, 0, 4000, 8, 0.51});
        return b;
    }
    if (n == "shot_fire") { // a roar of flame
        Buffer b = Whoosh(400, 1800, 0.32, 39);
        Add(b, 0, {Wave::Noise, 1, 1, 0.3, 0.02, 0.1, 4, 0.35, 0, 600, 0, 2, 40});
        return b;
    }
    if (n == "hurt_crit") {
        Buffer b = Hit(true);
        Add(b, 0, {Wave::Square, Midi(62), Midi(52), 0.25, 0.002, 0.08, 6, 0.3});
        return b;
    }
    if (n == "burn") {
        Buffer b = Whoosh(900, 2600, 0.18, 43);
        Add(b, 0, {Wave::Noise, 1, 1, 0.16, 0.002, 0.05, 20, 0.3, 0, 5000, 0, 2, 44});
        return b;
    }
    if (n == "poison") { // a wet bubble
        Buffer b;
        // Three rising chirps, each starting a fourth above the one before: 60 to 72, 65 to 77, 70
        // to 82. Each lasts 0.07 s and they start 0.06 s apart, so they just overlap.
        for (int i = 0; i < 3; ++i)
            Add(b, At(i * 0.06), {Wave::Sine, Midi(60 + i * 5), Midi(72 + i * 5), 0.07, 0.002, 0.03, 12, 0.4});
        return b;
    }
    if (n == "heal")
        return Arpeggio({79, 84, 91}, 0.06, Wave::Sine, 0.3, 0.4);
    if (n == "hero_death") { // the hero falls: a slow sad line and a thud
        Buffer b = Arpeggio({67, 63, 60, 55, 51}, 0.16, Wave::Triangle, 0.5, 0.4);
        // Lands while the last note, which starts at 0.64 s, is still sounding.
        Add(b, At(0.7), {Wave::Sine, 110, 38, 0.5, 0.002, 0.2, 5, 0.7});
        return b;
    }
    if (n == "death_boss") { // a long roar that breaks up into rubble
        Buffer b;
        Add(b, 0, {Wave::Saw, 220, 45, 1.4, 0.01, 0.4, 1.4, 0.5, 0.6, 1400, 3, 0.5});
        Add(b, At(0.3), {Wave::Noise, 1, 1, 1.2, 0.005, 0.5, 2.5, 0.6, 0, 800, 0, 2, 47});
        Add(b, At(0.3), {Wave::Sine, 90, 30, 0.9, 0.003, 0.3, 3, 0.7});
        return b;
    }
    if (n == "boss_down") // the fanfare once the boss is beaten
        return Arpeggio({60, 64, 67, 72, 67, 72, 76, 79}, 0.11, Wave::Square, 0.6, 0.32);
    if (n == "reward")
        return Arpeggio({76, 79, 83, 88}, 0.07, Wave::Sine, 0.45, 0.45);
    if (n == "whoosh")
        return Whoosh(300, 3000, 0.45, 53);
    if (n == "skill_ready") {
        Buffer b;
        Add(b, 0, {Wave::Sine, Midi(84), Midi(84), 0.18, 0.002, 0.08, 10, 0.4, 0.4, 0, 2, 2.0});
        Add(b, At(0.05), {Wave::Sine, Midi(91), Midi(91), 0.2, 0.002, 0.08, 10, 0.3});
        return b;
    }
    if (n == "explosion") {
        Buffer b;
        Add(b, 0, {Wave::Noise, 1, 1, 0.7, 0.002, 0.3, 5, 0.8, 0, 900, 0, 2, 41});
        Add(b, 0, {Wave::Sine, 110, 35, 0.5, 0.002, 0.2, 5, 0.8});
        return b;
    }
    if (n == "chest_open") {
        Buffer b = Whoosh(300, 1200, 0.25, 51);
        Buffer a = Arpeggio({72, 76, 79, 84, 88}, 0.05, Wave::Sine, 0.4, 0.4);
        // The chime starts 0.2 s in and outlasts the whoosh, so the buffer must grow before the
        // mixing loop writes to it.
        b.resize(std::max(b.size(), a.size() + At(0.2)), 0);
        for (size_t i = 0; i < a.size(); ++i)
            b[i + At(0.2)] += a[i];
        return b;
    }
    if (n == "door_open") {
        Buffer b;
        Add(b, 0, {Wave::Saw, 90, 140, 0.5, 0.02, 0.2, 2, 0.35, 0.3, 600});
        Add(b, At(0.45), {Wave::Noise, 1, 1, 0.15, 0.002, 0.05, 20, 0.5, 0, 1500, 0, 2, 61});
        return b;
    }
    if (n == "portal") {
        Buffer b;
        // With no decay the level holds between the slow attack and release. The ratio of 1.01
        // lets the modulator drift slowly against the carrier, so the tone keeps shifting.
        Add(b, 0, {Wave::Sine, Midi(60), Midi(84), 0.9, 0.1, 0.4, 0, 0.4, 0.5, 0, 3, 1.01});
        return b;
    }
    // Empty means no such recipe; ForClip relies on this to try its word list.
    return {};
}

// ---------------------------------------------------------------- music

void Kick(Buffer &b, double t, double v) {
    Add(b, At(t), {Wave::Sine, 130, 42, 0.18, 0.001, 0.05, 10, v});
}
void Snare(Buffer &b, double t, double v, uint64_t seed) {
    Add(b, At(t), {Wave::Noise, 1, 1, 0.14, 0.001, 0.04, 18, v, 0, 4500, 0, 2, seed});
    Add(b, At(t), {Wave::Triangle, 190, 160, 0.08, 0.001, 0.03, 20, v * 0.5});
}
// Rendered into a buffer of its own first, because the filter below must work on the hat alone and
// not on the mix in b.
void Hat(Buffer &b, double t, double v, uint64_t seed) {
    Buffer h;
    Add(h, 0, {Wave::Noise, 1, 1, 0.035, 0.001, 0.015, 60, v, 0, 0, 0, 2, seed});
    // A crude high pass: the noise minus its smoothed self.
    double lp = 0;
    size_t at = At(t);
    if (b.size() < at + h.size())
        b.resize(at + h.size(), 0);
    for (size_t i = 0; i < h.size(); ++i) {
        lp += 0.35 * (h[i] - lp);
        b[at + i] += float(h[i] - lp);
    }
}

// Filled by position in MoodOf. The sequencer reads drums as a level: 2 and above also doubles the
// bass rate and softens the pad.
struct Mood {
    double bpm;
    std::vector<int> scale;       // semitones from the key
    // Counted from 0, so {0, 5, 3, 4} means the first, sixth, fourth and fifth chords of the
    // scale.
    std::vector<int> progression; // chord roots as scale degrees, one per bar
    int key;                      // midi note of the key's root in the bass octave
    Wave lead, pad;
    int drums; // 0 none, 1 light, 2 driving, 3 heavy
    // Chance that a half-beat slot of the motif holds a note.
    double leadDensity;
};

// An unknown name gets the home mood instead of an error.
Mood MoodOf(const std::string &name) {
    std::vector<int> major = {0, 2, 4, 5, 7, 9, 11}, minor = {0, 2, 3, 5, 7, 8, 10}, harmonic = {0, 2, 3, 5, 7, 8, 11};
    if (name == "fight")
        return {132, minor, {0, 5, 2, 6}, 45, Wave::Square, Wave::Saw, 2, 0.7};
    if (name == "boss")
        return {144, harmonic, {0, 3, 5, 4}, 40, Wave::Saw, Wave::Saw, 3, 0.8};
    if (name == "title")
        return {84, major, {0, 4, 5, 3}, 43, Wave::Triangle, Wave::Triangle, 0, 0.45};
    return {100, major, {0, 5, 3, 4}, 48, Wave::Triangle, Wave::Triangle, 1, 0.55}; // home
}

// Turns a scale degree of any size into a midi note, carrying whole octaves. In the home mood,
// degree 9 is octave 1, step 2: 48 + 12 + 4 = 64.
int Degree(const Mood &m, int degree) {
    int n = int(m.scale.size());
    // Rounds down for negative degrees, where plain division would round towards zero and leave a
    // negative index. Degree -2 of a seven-note scale gives octave -1 and step 5.
    int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    int step = degree - octave * n;
    return m.key + octave * 12 + m.scale[size_t(step)];
}

} // namespace

Buffer Effect(const std::string &name) {
    return EffectNamed(name);
}

// Pad, bass and drums go straight into the mix while the lead is gathered apart for its echo. The
// tail is then folded onto the start and the level set.
Buffer Music(const std::string &moodName, uint64_t seed, double minSeconds) {
    Mood m = MoodOf(moodName);
    Rng rng(seed);
    double beat = 60.0 / m.bpm, bar = beat * 4;
    int bars = int(std::ceil(minSeconds / bar));
    // Rounds up to a multiple of four so that the four-chord progression is complete when the loop
    // restarts. A fight track of at least 32 s needs 18 bars and gets 20, about 36.4 s.
    bars = (bars + 3) / 4 * 4;
    double length = bars * bar;
    // The 4 extra seconds hold whatever rings past the loop's end until it is folded back.
    Buffer b(At(length + 4), 0);

    // A two-bar motif for the lead, varied on its repeats.
    std::vector<std::pair<double, int>> motif; // (beat offset, scale step above the chord root)
    // Sixteen half-beat slots over two bars; the first always sounds. The step is (0 to 4) times 1
    // or 2, modulo 7, so it stays within 0 to 6: 4 doubled is 8 and becomes 1.
    for (double t = 0; t < 8; t += 0.5)
        if (rng.Unit() < m.leadDensity || t == 0)
            motif.push_back({t, rng.Int(5) * (rng.Unit() < 0.5 ? 1 : 2) % 7});

    Buffer lead;
    for (int i = 0; i < bars; ++i) {
        double t0 = i * bar;
        int root = m.progression[size_t(i % int(m.progression.size()))];
        // Pad: the chord held through the bar.
        for (int k : {0, 2, 4}) {
            // Every other scale degree from the root makes the chord, so the scale decides major
            // or minor. The home mood gives 60, 64, 67 in its first bar and 69, 72, 76 in its
            // second.
            int note = Degree(m, root + k) + 12;
            Add(b, At(t0), {m.pad, Midi(note), Midi(note), bar, 0.12, 0.25, 0, m.drums >= 2 ? 0.06 : 0.08, 0.08, 900});
        }
        // Bass.
        int bassNote = Degree(m, root);
        double step = m.drums >= 2 ? beat / 2 : beat;
        // The small margin stops rounding in the summed t from adding one more note at the bar
        // line.
        for (double t = 0; t < bar - 1e-6; t += step) {
            int n = bassNote + ((m.drums >= 2 && int(t / step) % 4 == 3) ? 12 : 0);
            Add(b, At(t0 + t),
                {m.drums >= 2 ? Wave::Saw : Wave::Triangle, Midi(n), Midi(n), step * 0.9, 0.004, 0.04, 3, 0.22, 0,
                 700});
        }
        // Title: a slow arpeggio instead of drums.
        if (m.drums == 0)
            for (int k = 0; k < 8; ++k) {
                // Climbs root, third, fifth and seventh twice a bar, two octaves above the bass.
                // Each note lasts a beat but they start half a beat apart, so neighbours overlap.
                int note = Degree(m, root + (k % 4) * 2) + 24;
                Add(b, At(t0 + k * beat / 2), {Wave::Sine, Midi(note), Midi(note), beat, 0.005, 0.2, 3, 0.1});
            }
        // Drums.
        for (int k = 0; k < 8 && m.drums > 0; ++k) {
            double t = t0 + k * beat / 2;
            // A different number for every half-beat, so repeated hats and snares are not copies
            // of the same noise.
            uint64_t s = uint64_t(i * 8 + k);
            // With k in half-beats, light drums kick on beats 1 and 3, driving drums add the
            // half-beat after beat 3, and heavy drums kick on all four beats.
            if (k % 4 == 0 || (m.drums == 3 && k % 2 == 0) || (m.drums == 2 && k == 5))
                Kick(b, t, m.drums == 1 ? 0.35 : 0.55);
            if (m.drums >= 2 && (k == 2 || k == 6))
                Snare(b, t, 0.3, s + 100);
            if (m.drums == 1 && (k == 2 || k == 6))
                Hat(b, t, 0.25, s + 200);
            if (m.drums >= 2)
                Hat(b, t, k % 2 ? 0.18 : 0.1, s + 300);
        }
        // Lead: the motif over bars of each pair; the last pair of every four bars answers it lower.
        if (i % 2 == 0 && !(moodName == "title" && i % 4 == 0)) {
            // The motif spans two bars, so it is placed on even bars only: bar 0 states it and bar
            // 2 answers two scale steps lower. The title skips the statement and plays just the
            // answer.
            bool answer = (i / 2) % 2 == 1;
            for (auto [offset, stepUp] : motif) {
                double t = t0 + offset * beat;
                if (t >= length)
                    break;
                // Offsets from 4 beats on fall in the second bar, so they take the next bar's
                // chord and the melody stays with the harmony.
                int chord = m.progression[size_t((i + int(offset / 4)) % int(m.progression.size()))];
                int note = Degree(m, chord + stepUp + (answer ? -2 : 0)) + 24;
                // These draws continue the motif's random sequence, so one more draw earlier would
                // change the lengths that follow.
                double dur = beat * (rng.Unit() < 0.3 ? 1.0 : 0.5);
                Add(lead, At(t), {m.lead, Midi(note), Midi(note), dur, 0.01, 0.06, 2.5, 0.14, 0.12, 2600});
            }
        }
    }
    // An echo on the lead (three sixteenths later), then it joins the mix.
    size_t delay = At(beat * 0.75);
    // Matching the mix's length gives the echo room past the last note and lets both buffers be
    // added index by index.
    lead.resize(b.size(), 0);
    // Runs forward in place, so each echo is echoed again: 0.3, 0.09, 0.027 of the original.
    for (size_t i = delay; i < lead.size(); ++i)
        lead[i] += lead[i - delay] * 0.3f;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] += lead[i];
    // What rings past the end comes back at the start, so the loop has no seam.
    size_t loop = At(length);
    // This must follow the echo so that echoes wrap as well, and precede Normalise because the
    // folded tail can raise the peak.
    for (size_t i = loop; i < b.size(); ++i)
        b[i - loop] += b[i];
    b.resize(loop);
    Normalise(b, 0.8);
    return b;
}

// Works on the part after the last slash; without a slash, npos + 1 is 0 and the whole string is
// used.
Buffer ForClip(const std::string &path) {
    std::string n = path.substr(path.find_last_of('/') + 1);
    auto has = [&](const char *w) { return n.find(w) != std::string::npos; };
    Buffer b;
    if (has("music") || has("bgm")) {
        // The first match wins, so a name with both boss and fight in it gets the boss mood.
        // Tracks that share a mood still differ, as the name's hash seeds the melody.
        std::string mood = has("boss")                     ? "boss"
                           : has("fight") || has("battle") ? "fight"
                           : has("title")                  ? "title"
                                                           : "home";
        // The home city and the title are calmer and a little longer.
        b = Music(mood, Hash(n), mood == "fight" || mood == "boss" ? 32 : 36);
        // Music has already set its peak to 0.8, so it does not pass through the 0.85 used for
        // effects.
        return b;
    }
    b = Effect(n);
    if (b.empty()) {
        // A clip named by content without a recipe: the nearest recipe by its words, else a blip of its own pitch.
        static const std::vector<std::pair<const char *, const char *>> words = {
            {"crit", "hit_crit"},   {"hit", "hit"},         {"hurt", "hurt"},        {"die", "death"},
            {"dead", "death"},      {"death", "death"},     {"arrow", "shot_arrow"}, {"slash", "shot_slash"},
            {"shot", "shot_magic"}, {"fire", "shot_magic"}, {"boom", "explosion"},   {"blast", "explosion"},
            {"coin", "coin"},       {"gold", "coin"},       {"pick", "pickup"},      {"level", "level_up"},
            {"win", "success"},     {"success", "success"}, {"fail", "fail"},        {"lose", "fail"},
            {"open", "chest_open"}, {"door", "door_open"},  {"portal", "portal"},    {"button", "click"},
            {"click", "click"},     {"_in", "ui_in"},       {"_out", "ui_out"},      {"star", "star"}};
        // The first word found decides, so list order matters: crit stands before hit so that a
        // name with both gets the critical sound, and arrow before shot for the same reason.
        for (auto &[word, recipe] : words)
            if (has(word)) {
                b = Effect(recipe);
                break;
            }
        // The hash picks one of 24 semitones from 72 to 95, so a name keeps its pitch, though two
        // names may share one.
        if (b.empty())
            b = Blip(72 + double(Hash(n) % 24), 0.12);
    }
    Normalise(b, 0.85);
    return b;
}

// The string is a byte container. The integers are written low byte first, as WAV requires,
// whatever the machine's own byte order.
std::string Wav(const Buffer &samples) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    uint32_t bytes = uint32_t(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes plus the samples.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM; the 1 after it is the channel count.
    u16(1);
    u16(1);
    u32(Rate);
    // Bytes per second, then bytes per sample frame and bits per sample. All three must change
    // together with the sample width or channel count.
    u32(Rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(bytes);
    // Clamping before the conversion makes an overshoot flatten at the limit instead of wrapping
    // to the opposite sign. 1 becomes 32767 and -1 becomes -32767.
    for (float s : samples)
        u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return out;
}

} // namespace sounds
