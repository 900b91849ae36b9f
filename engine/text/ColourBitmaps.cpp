/*
 * Finds a glyph's PNG through a font's bitmap index. Read walks the index once, takes the first
 * strike of the wanted size and flattens its subtables, whatever their format, into one map from
 * glyph to byte range. Load then needs only that map and the picture data: it checks the range,
 * works out the metrics and decodes the PNG anew on each call.
 */
#include "engine/text/ColourBitmaps.h"

namespace glimmora {
namespace {

// Big-endian fields at `at`; false, leaving `value`, past the end.
struct Reader {
  std::span<const std::uint8_t> bytes;

  // Subtracts instead of testing at + size, which could wrap round for a huge size; the first test
  // keeps the subtraction from going below zero.
  bool Has(std::size_t at, std::size_t size) const { return at <= bytes.size() && size <= bytes.size() - at; }
  // The accessors check no bounds themselves, so a caller tests the range with Has first.
  std::uint32_t U8(std::size_t at) const { return bytes[at]; }
  std::uint32_t U16(std::size_t at) const { return (U8(at) << 8) | U8(at + 1); }
  std::uint32_t U32(std::size_t at) const { return (U16(at) << 16) | U16(at + 2); }
  // The cast makes the byte signed: 0xFE reads as -2.
  int I8(std::size_t at) const { return static_cast<std::int8_t>(bytes[at]); }
};

constexpr std::size_t kSizeRecord = 48;
constexpr std::size_t kBigMetrics = 8;

}  // namespace

ColourBitmaps ColourBitmaps::Read(std::span<const std::uint8_t> cblc, std::vector<std::uint8_t> cbdt, int ppem) {
  ColourBitmaps bitmaps;
  const Reader index{cblc};
  if (!index.Has(0, 8)) return bitmaps;
  const std::uint32_t sizes = index.U32(4);
  for (std::uint32_t s = 0; s < sizes; ++s) {
    // The records follow an 8-byte header, so record 2 starts at 8 + 2 × 48 = 104.
    const std::size_t record = 8 + s * kSizeRecord;
    if (!index.Has(record, kSizeRecord)) return bitmaps;
    if (static_cast<int>(index.U8(record + 45)) != ppem) continue;
    const std::size_t array = index.U32(record);
    const std::uint32_t tables = index.U32(record + 8);
    for (std::uint32_t t = 0; t < tables; ++t) {
      const std::size_t item = array + t * 8;
      if (!index.Has(item, 8)) return bitmaps;
      const std::uint32_t first = index.U16(item), last = index.U16(item + 2);
      // A subtable's offset counts from the start of this strike's array, not from the start of
      // the index.
      const std::size_t table = array + index.U32(item + 4);
      if (last < first || !index.Has(table, 8)) continue;
      const std::uint32_t indexFormat = index.U16(table), imageFormat = index.U16(table + 2);
      const std::uint32_t imageData = index.U32(table + 4);
      const std::uint32_t count = last - first + 1;
      auto add = [&](std::uint32_t glyph, std::uint32_t start, std::uint32_t end, int left = 0, int top = 0) {
        // An empty range means the glyph has no picture, so it gets no entry; a reversed one is
        // dropped too, which keeps end - start from wrapping.
        if (end > start) bitmaps.entries[glyph] = Entry{imageData + start, end - start, static_cast<std::uint16_t>(imageFormat), left, top};
      };
      const std::size_t body = table + 8;
      if (indexFormat == 1 || indexFormat == 3) {  // an offset per glyph and one past the last
        const std::size_t width = indexFormat == 1 ? 4 : 2;
        // Each image ends where the next begins, so offsets 0, 40, 40 describe two glyphs: the
        // first has 40 bytes, the second none.
        if (!index.Has(body, (count + 1) * width)) continue;
        auto offset = [&](std::uint32_t i) { return width == 4 ? index.U32(body + i * 4) : index.U16(body + i * 2); };
        for (std::uint32_t i = 0; i < count; ++i) add(first + i, offset(i), offset(i + 1));
      } else if (indexFormat == 4) {  // (glyph, offset) pairs and one past the last
        if (!index.Has(body, 4)) continue;
        const std::uint32_t pairs = index.U32(body);
        if (!index.Has(body + 4, (pairs + 1) * 4)) continue;
        for (std::uint32_t i = 0; i < pairs; ++i) {
          // The end is the next pair's offset: pair 0 takes its glyph at body + 4, its start at
          // body + 6 and its end at body + 10.
          add(index.U16(body + 4 + i * 4), index.U16(body + 6 + i * 4), index.U16(body + 10 + i * 4));
        }
      } else if (indexFormat == 2 || indexFormat == 5) {  // every image of one size, metrics here
        if (!index.Has(body, 4 + kBigMetrics)) continue;
        const std::uint32_t size = index.U32(body);
        const int left = index.I8(body + 4 + 2), top = index.I8(body + 4 + 3);
        if (indexFormat == 2) {
          for (std::uint32_t i = 0; i < count; ++i) add(first + i, i * size, (i + 1) * size, left, top);
        } else {
          const std::size_t list = body + 4 + kBigMetrics;
          if (!index.Has(list, 4)) continue;
          const std::uint32_t glyphs = index.U32(list);
          if (!index.Has(list + 4, glyphs * 2)) continue;
          // The place in the list, not the glyph id, selects the image: with a size of 100, the
          // third glyph listed has bytes 200 to 300.
          for (std::uint32_t i = 0; i < glyphs; ++i) add(index.U16(list + 4 + i * 2), i * size, (i + 1) * size, left, top);
        }
      }
    }
    break;
  }
  bitmaps.data = std::move(cbdt);
  return bitmaps;
}

std::optional<ColourGlyph> ColourBitmaps::Load(std::uint32_t glyph) const {
  auto found = entries.find(glyph);
  if (found == entries.end()) return std::nullopt;
  const Entry& entry = found->second;
  const Reader reader{data};
  if (!reader.Has(entry.offset, entry.length)) return std::nullopt;
  // Image formats 17 and 18 begin with the glyph's metrics (small: 5 bytes, big: 8), all three
  // with the PNG's length.
  const std::size_t metrics = entry.imageFormat == 17 ? 5 : entry.imageFormat == 18 ? kBigMetrics : 0;
  // Makes sure the length field lies inside the entry, so the subtraction in the check on `length`
  // cannot wrap.
  if ((entry.imageFormat < 17 || entry.imageFormat > 19) || entry.length < metrics + 4) return std::nullopt;
  ColourGlyph result;
  // Both metrics layouts keep the left and top bearings at bytes 2 and 3, so one pair of reads
  // serves both formats.
  result.left = metrics ? reader.I8(entry.offset + 2) : entry.left;
  result.top = metrics ? reader.I8(entry.offset + 3) : entry.top;
  const std::uint32_t length = reader.U32(entry.offset + metrics);
  if (length > entry.length - metrics - 4) return std::nullopt;
  std::optional<Image> picture = DecodePng(std::span(data).subspan(entry.offset + metrics + 4, length));
  if (!picture) return std::nullopt;
  result.picture = std::move(*picture);
  return result;
}

}  // namespace glimmora
