// The mark lives in one of the stream's own words, so that it goes wherever the stream goes.
#include "cli/stream_encoding.h"

namespace {

int EncodingWord() {
  static const int index = std::ios_base::xalloc();
  return index;
}

}  // namespace

void MarkStreamEncoding(std::ios_base& stream, StreamEncoding encoding) {
  stream.iword(EncodingWord()) = static_cast<long>(encoding);
}

StreamEncoding StreamEncodingOf(std::ios_base& stream) {
  return stream.iword(EncodingWord()) == static_cast<long>(StreamEncoding::Gbk)
             ? StreamEncoding::Gbk
             : StreamEncoding::Utf8;
}
