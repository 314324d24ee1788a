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

// Optional, for a document in another language than English: the dictionary forms of `word`
// ("rode" gives "ride"), written into `buffer` of `size` bytes as UTF-8 texts each ended by a
// line feed, the whole zero-terminated. `context` is the one handed to the entry point below.
using WordWebStemsFunction = void (*)(const char* word, char* buffer, std::int32_t size,
                                      void* context);

// Optional second entry point: as ShowModalWordWeb, with the thesaurus of `language` (a
// dictionary code such as "de_DE"; "en" or empty: the English one). A word without an entry is
// looked up by its dictionary forms from `stems` (may be null). Answers 1 when a word was
// chosen, 0 when none was, and -1 without showing anything when the language's thesaurus is
// not installed.
using ShowModalWordWebLanguageFunction = std::int16_t (*)(const char* word, char* chosen,
                                                          std::int32_t closeOnCopy, void* owner,
                                                          const char* language,
                                                          WordWebStemsFunction stems,
                                                          void* stemsContext);
}

namespace WordWebApi {
inline constexpr const char* kLibraryName = "wweb32";
inline constexpr const char* kShowModalWordWeb = "ShowModalWordWeb";
inline constexpr const char* kWordWebDataAvailable = "WordWebDataAvailable";
inline constexpr const char* kShowModalWordWebLanguage = "ShowModalWordWebLanguage";
inline constexpr int kStemsBufferSize = 4096;
inline constexpr int kBufferSize = 256;
} // namespace WordWebApi
