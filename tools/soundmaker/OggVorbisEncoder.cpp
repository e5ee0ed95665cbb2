/*
 * Turns mono float samples into a complete Ogg Vorbis stream in memory. Encode queues the three
 * header packets first, then hands the samples over in blocks; Drain carries finished blocks
 * through the bitrate manager into packets and pages, and Append copies the page bytes to the
 * result. One EncoderState holds the library states for the whole call, so its destructor clears
 * them on a throw too.
 */
#include "soundmaker/OggVorbisEncoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace Nuvero::Tools {

namespace {

constexpr int BlockFrames = 1024;

// The page points into memory owned by the stream state, so its bytes are copied before the next
// libogg call on that stream.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libogg and libvorbis states of one encode, cleared in reverse order.
struct EncoderState {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once `dsp` and `block` are initialised; when Encode throws before that, the destructor
  // leaves both alone.
  bool analysing = false;
  bool streaming = false;

  EncoderState() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~EncoderState() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  EncoderState(const EncoderState&) = delete;
  EncoderState& operator=(const EncoderState&) = delete;
};

// Moves every finished packet into the stream and every full page into `out`.
void Drain(EncoderState& s, std::vector<uint8_t>& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&s.dsp, &s.block) == 1) {
    // With a null packet the encoded block goes to the bitrate manager, which hands it back
    // through flushpacket.
    vorbis_analysis(&s.block, nullptr);
    vorbis_bitrate_addblock(&s.block);
    while (vorbis_bitrate_flushpacket(&s.dsp, &packet) == 1) {
      ogg_stream_packetin(&s.stream, &packet);
      while (ogg_stream_pageout(&s.stream, &page) != 0) Append(out, page);
    }
  }
}

}  // namespace

std::vector<uint8_t> OggVorbisEncoder::Encode(const std::vector<float>& samples, int sampleRate,
                                              float quality, int32_t serialNumber) {
  EncoderState s;
  if (vorbis_encode_init_vbr(&s.info, 1, sampleRate, quality) != 0)
    throw std::runtime_error("the Vorbis encoder refused the rate or quality");
  vorbis_comment_add_tag(&s.comment, "ENCODER", "nuvero-soundmaker");
  vorbis_analysis_init(&s.dsp, &s.info);
  vorbis_block_init(&s.dsp, &s.block);
  s.analysing = true;
  ogg_stream_init(&s.stream, serialNumber);
  s.streaming = true;

  std::vector<uint8_t> out;
  ogg_packet identification;
  ogg_packet comments;
  ogg_packet codebooks;
  vorbis_analysis_headerout(&s.dsp, &s.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&s.stream, &identification);
  ogg_stream_packetin(&s.stream, &comments);
  ogg_stream_packetin(&s.stream, &codebooks);
  ogg_page page;
  // The audio starts on a page of its own.
  while (ogg_stream_flush(&s.stream, &page) != 0) Append(out, page);

  // 2500 samples go in as 1024, 1024 and 452 frames.
  for (size_t offset = 0; offset < samples.size(); offset += BlockFrames) {
    const int frames = static_cast<int>(std::min<size_t>(BlockFrames, samples.size() - offset));
    float** buffer = vorbis_analysis_buffer(&s.dsp, frames);
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(offset), frames, buffer[0]);
    vorbis_analysis_wrote(&s.dsp, frames);
    Drain(s, out);
  }
  // Zero frames tells libvorbis that the input has ended, which releases the last blocks and marks
  // the final packet. The flush after Drain is still needed, because pageout holds back a page
  // that is not full.
  vorbis_analysis_wrote(&s.dsp, 0);
  Drain(s, out);
  while (ogg_stream_flush(&s.stream, &page) != 0) Append(out, page);
  return out;
}

}  // namespace Nuvero::Tools
