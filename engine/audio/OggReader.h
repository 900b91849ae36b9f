#pragma once
// An Ogg Vorbis stream held in memory, decoded a little at a time as it is read. More than two
// channels are folded to stereo by the decoder's own down-mix. The bytes must outlive the reader.
#include <cstdint>
#include <span>
#include <string>

struct stb_vorbis;

namespace glimmora {

class OggReader {
 public:
  explicit OggReader(std::span<const std::uint8_t> bytes);
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  // False when the bytes are not an Ogg Vorbis stream; Error() says why.
  bool Ok() const { return vorbis != nullptr; }
  const std::string& Error() const { return error; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }
  // The frames the stream says it holds (read from its last page).
  std::int64_t Length() const;

  // Up to `frames` frames, interleaved in Channels(), into `out`; 0 at the end.
  int Read(float* out, int frames);
  // Back to the first frame.
  void Rewind();

 private:
  stb_vorbis* vorbis = nullptr;
  std::string error;
  int sampleRate = 0;
  int channels = 0;
};

}  // namespace glimmora
