// Writes the game's sound clips and music loop as mono OGG Vorbis files:
//   orvane-sound-synth OUTPUT_DIR
// The recipes are in Recipes.cpp; the output is deterministic for one libvorbis version.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/sound-synth/Recipes.h"

namespace {

using OrvaneTools::Sound::Samples;
using OrvaneTools::Sound::SampleRate;

// Vorbis quality from -0.1 to 1; 0.4 keeps soft mono tones clean at a few KB a second.
constexpr float Quality = 0.4f;

// Moves finished Ogg pages to the file until the stream has none left to give. Without flush a
// page comes out only when enough data has gathered for it; with flush the remaining packets are
// forced out even on a short page.
void WritePages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

// Encodes one clip as a single mono stream: three header packets, the audio, then the end mark.
// The result is false when the file does not open, the encoder refuses the settings or a write
// fails. The clear calls at the end run in reverse order of the inits, since the later structures
// refer to the earlier ones.
bool Encode(const Samples& samples, int serial, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, SampleRate, Quality) != 0) return false;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "orvane-sound-synth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis audio must begin on a fresh page, so the headers are flushed out before any audio
    // packet goes in.
    WritePages(stream, out, true);

    // Encodes every block the samples so far allow; blockout stops returning 1 when it needs more
    // input. Each block passes through the bitrate manager, which hands back the finished packets.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                WritePages(stream, out, false);
            }
        }
    };
    constexpr std::size_t step = 1024;
    for (std::size_t at = 0; at < samples.size(); at += step) {
        // The last piece may be shorter: the 2646 samples of a 0.12 s clip go in as 1024, 1024 and
        // 598.
        const int count = static_cast<int>(std::min(step, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i) buffer[0][i] = samples[at + i];
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    // The end mark releases the samples the encoder still held, so without this drain and the
    // flush after it the clip would lose its tail.
    drain();
    WritePages(stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A failed write leaves the file stream in a failed state, so one test covers all the pages
    // above.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-sound-synth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // This overload does not throw. If the folder is unusable, the first Encode cannot open its
    // file and the loop reports that.
    std::filesystem::create_directories(dir, ec);
    int serial = 1;
    for (const auto& recipe : OrvaneTools::Sound::Recipes()) {
        const Samples samples = recipe.make();
        const auto path = dir / (recipe.name + ".ogg");
        // Serials count up in recipe order, so a clip gets the same one on every run. The first
        // failure ends the run, and files already written stay.
        if (!Encode(samples, serial++, path)) {
            std::fprintf(stderr, "orvane-sound-synth: cannot write %s\n", path.string().c_str());
            return 1;
        }
        // Encode's file stream closes when it returns, so the size read here is complete.
        std::printf("%-14s %6.2f s %7ju bytes\n", recipe.name.c_str(), static_cast<double>(samples.size()) / SampleRate,
                    static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
    }
    return 0;
}
