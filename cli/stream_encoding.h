// The encoding of the text a stream carries, marked on the stream for whatever shows it.
#pragma once

#include <ios>

enum class StreamEncoding : long { Utf8 = 0, Gbk = 1 };

// A batch writing GBK marks its output so; a stream that was never marked carries UTF-8.
void MarkStreamEncoding(std::ios_base& stream, StreamEncoding encoding);
StreamEncoding StreamEncodingOf(std::ios_base& stream);
