#pragma once

#include <cstdint>

// The entry points of the thesaurus plug-in (the shared library "wweb32"), shared by the
// program that loads it and the plug-in that offers them. Texts are UTF-8.
extern "C" {

// Shows the thesaurus for `word` as a modal window owned by `owner` (the main window, a
// QWidget*). The word the user chooses goes into `chosen`, a 256-byte buffer, as a zero-terminated
// text of at most 255 bytes. `closeOnCopy` is all bits set for true and 0 for false. Answers
// non-zero when a word was chosen.
using ShowModalWordWebFunction = std::int16_t (*)(const char* word, char* chosen,
                                                  std::int32_t closeOnCopy, void* owner);

// Optional: answers 0 when the plug-in cannot work (its thesaurus data is missing).
using WordWebDataAvailableFunction = std::int32_t (*)();
}

namespace WordWebApi {
inline constexpr const char* kLibraryName = "wweb32";
inline constexpr const char* kShowModalWordWeb = "ShowModalWordWeb";
inline constexpr const char* kWordWebDataAvailable = "WordWebDataAvailable";
inline constexpr int kBufferSize = 256;
} // namespace WordWebApi
