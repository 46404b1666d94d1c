// Writes the game's sounds, made from plain waves: a short click, a tab tick, a coin chime, a catch
// chirp, an egg crack, the ground slam's blast, a calm looping tune, the combat demonstration's
// blade, whirl and orb, and the chapter battle's looping music and fight-start horn.
//   soundgen OUTPUT_DIR   writes Click.wav, UI_ClickTab.wav, GetGold.wav, CatchManti.wav,
//                         EggBroken.wav, Baozha.wav and MainBgm.wav there, and Slash.wav, Whirl.wav and
//                         Orb.wav in its Combat/, and BattleBgm.wav and BattleStart.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (double s : samples) {
        const double clamped = std::fmax(-1.0, std::fmin(1.0, s));
        Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))), 2);
    }
    return static_cast<bool>(out);
}

// A soft wooden tap: a high tone falling in pitch, fading within 60 ms.
std::vector<double> Click() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.06));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (1800 - 9000 * t) / kRate;
        s[i] = 0.7 * std::sin(phase) * std::exp(-t * 70);
    }
    return s;
}

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A lighter, lower tap than the button click, for switching tabs: 40 ms.
std::vector<double> TabTick() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.04));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = 0.5 * std::sin(2 * kPi * 900 * t) * std::exp(-t * 110);
    }
    return s;
}

// Two bright bell notes a fifth apart, as coins land: 350 ms.
std::vector<double> CoinChime() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.35));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double second = t - 0.08;
        double v = std::sin(2 * kPi * Note(27) * t) * std::exp(-t * 18);
        if (second > 0) v += std::sin(2 * kPi * Note(34) * second) * std::exp(-second * 14);
        s[i] = 0.35 * v;
    }
    return s;
}

// A quick rising chirp, as a mantis is caught: 250 ms, fading in and out.
std::vector<double> CatchChirp() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.25));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (500 + 4000 * t) / kRate;
        s[i] = 0.45 * std::sin(phase) * std::sin(kPi * t / 0.25);
    }
    return s;
}

// A unit's ace skill bursting out: a low thump under a noisy whoosh that rises in pitch, 600 ms.
std::vector<double> AceBurst() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.6));
    double phase = 0;
    uint32_t noise = 0x2545F491u;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double hiss = static_cast<double>(noise) / 4294967295.0 * 2 - 1;
        phase += 2 * kPi * (300 + 1500 * t) / kRate;
        const double thump = std::sin(2 * kPi * (90 - 60 * t) * t) * std::exp(-t * 9);
        const double whoosh = (0.6 * std::sin(phase) + 0.4 * hiss) * std::sin(kPi * t / 0.6);
        s[i] = 0.5 * thump + 0.25 * whoosh;
    }
    return s;
}

// Eight bars of a pentatonic melody over a bass, 4 seconds a loop; every note ends at zero so the
// loop joins without a click.
std::vector<double> MainBgm() {
    const int melody[] = {3, 5, 7, 10, 12, 10, 7, 5, 3, 7, 5, 0, 3, 5, 3, 0};
    const int bass[] = {-21, -21, -16, -16, -14, -14, -16, -16};
    const double beat = 0.25;
    std::vector<double> s(static_cast<size_t>(kRate * beat * 16));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const int step = static_cast<int>(t / beat);
        const double inNote = t - step * beat;
        const double envelope = std::sin(kPi * inNote / beat);
        const double lead = std::sin(2 * kPi * Note(melody[step]) * t) * envelope;
        const double inBar = t - (step / 2) * beat * 2;
        const double low = std::sin(2 * kPi * Note(bass[step / 2]) * t) * std::sin(kPi * inBar / (beat * 2));
        s[i] = 0.25 * lead + 0.2 * low;
    }
    return s;
}

// Seeded noise, so the files come out the same on every run.
double Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// An egg shell breaking: three dry cracks, the last the loudest, over a soft rising shimmer, 900 ms.
std::vector<double> EggBroken() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.9));
    uint32_t seed = 11;
    double phase = 0;
    constexpr double kCracks[] = {0.1, 0.35, 0.6};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hiss = Noise(seed);
        double crack = 0;
        for (size_t c = 0; c < 3; ++c)
            if (t >= kCracks[c])
                crack += (0.5 + 0.25 * static_cast<double>(c)) * std::exp(-(t - kCracks[c]) * 60);
        phase += 2 * kPi * (700 + 900 * t) / kRate;
        s[i] = 0.5 * crack * hiss + 0.15 * std::sin(phase) * std::sin(kPi * t / 0.9);
    }
    return s;
}

// A blade's swish: noise under a falling tone, 180 ms.
std::vector<double> Slash() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.18));
    uint32_t seed = 7;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::sin(kPi * t / 0.18);
        s[i] = envelope * (0.3 * Noise(seed) + 0.2 * std::sin(2 * kPi * (1400 - 4000 * t) * t));
    }
    return s;
}

// A whirling blade: noise swelling and fading twice over a low hum, 600 ms.
std::vector<double> Whirl() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.6));
    uint32_t seed = 11;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = std::pow(std::sin(kPi * t / 0.3), 2);
        s[i] = std::sin(kPi * t / 0.6) * (0.3 * swell * Noise(seed) + 0.15 * std::sin(2 * kPi * 180 * t));
    }
    return s;
}

// A wobbling low tone as an orb is cast, 400 ms.
std::vector<double> Orb() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.4));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (330 + 60 * std::sin(2 * kPi * 9 * t)) / kRate;
        s[i] = 0.4 * std::sin(phase) * std::sin(kPi * t / 0.4);
    }
    return s;
}

// A ground slam's blast: a deep falling thump under a burst of noise that dies away, 700 ms.
std::vector<double> Baozha() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.7));
    uint32_t seed = 23;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double thump = std::sin(2 * kPi * (70 - 40 * t) * t) * std::exp(-t * 6);
        const double burst = Noise(seed) * std::exp(-t * 12);
        s[i] = 0.55 * thump + 0.35 * burst;
    }
    return s;
}

// A driving battle loop: a minor melody in eighths over a pulsing bass and a drum on every beat,
// 4 seconds a loop; notes end at zero so the loop joins without a click.
std::vector<double> BattleBgm() {
    const int melody[] = {0, 3, 7, 3, 5, 8, 7, 5, 0, 3, 7, 10, 8, 7, 5, 3};
    const int bass[] = {-24, -24, -19, -19, -20, -20, -17, -17};
    const double beat = 0.25;
    std::vector<double> s(static_cast<size_t>(kRate * beat * 16));
    uint32_t seed = 5;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const int step = static_cast<int>(t / beat);
        const double inNote = t - step * beat;
        const double envelope = std::sin(kPi * inNote / beat);
        const double lead = std::sin(2 * kPi * Note(melody[step]) * t) * envelope;
        const double low = std::sin(2 * kPi * Note(bass[step / 2]) * t) * envelope;
        const double drum = (step % 2 == 0 ? 1.0 : 0.4) * Noise(seed) * std::exp(-inNote * 40) * envelope;
        s[i] = 0.22 * lead + 0.22 * low + 0.18 * drum;
    }
    return s;
}

// A horn call as the fight begins: two rising brass-like notes, 900 ms.
std::vector<double> BattleStartHorn() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.9));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = t < 0.35 ? Note(-5) : Note(2);
        const double local = t < 0.35 ? t : t - 0.35;
        const double length = t < 0.35 ? 0.35 : 0.55;
        const double envelope = std::sin(kPi * local / length);
        double v = 0;
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * kPi * f * h * t) / h;
        s[i] = 0.3 * v * envelope;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok =
        WriteWav(dir + "/Click.wav", Click()) && WriteWav(dir + "/UI_ClickTab.wav", TabTick()) &&
        WriteWav(dir + "/GetGold.wav", CoinChime()) && WriteWav(dir + "/CatchManti.wav", CatchChirp()) &&
        WriteWav(dir + "/EggBroken.wav", EggBroken()) && WriteWav(dir + "/BossZhan.wav", AceBurst()) &&
        WriteWav(dir + "/Baozha.wav", Baozha()) && WriteWav(dir + "/MainBgm.wav", MainBgm()) &&
        WriteWav(dir + "/Combat/Slash.wav", Slash()) && WriteWav(dir + "/Combat/Whirl.wav", Whirl()) &&
        WriteWav(dir + "/Combat/Orb.wav", Orb()) && WriteWav(dir + "/BattleBgm.wav", BattleBgm()) &&
        WriteWav(dir + "/BattleStart.wav", BattleStartHorn());
    if (!ok) std::fprintf(stderr, "soundgen: cannot write to %s\n", dir.c_str());
    return ok ? 0 : 1;
}
