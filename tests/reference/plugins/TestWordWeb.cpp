// A stand-in for the thesaurus plug-in: answers as the test tells it and remembers the call.
#include "reference/WordWebApi.h"

#include <QtGlobal>

#include <cstring>
#include <string>

namespace {

struct State {
    std::string answer;
    std::int16_t result = 0;
    bool fillWholeBuffer = false;
    std::int32_t dataAvailable = 1;
    // The last call.
    int calls = 0;
    std::string word;
    std::int32_t closeOnCopy = 0;
    void* owner = nullptr;
};

State& state() {
    static State s;
    return s;
}

} // namespace

extern "C" {

// The next answer: `answer` goes into the buffer when `result` is non-zero; with
// `fillWholeBuffer` all 256 bytes are filled with 'x' and no terminating zero.
Q_DECL_EXPORT void TestWordWebSetAnswer(const char* answer, std::int16_t result,
                                        std::int32_t fillWholeBuffer) {
    state().answer = answer;
    state().result = result;
    state().fillWholeBuffer = fillWholeBuffer != 0;
}

Q_DECL_EXPORT void TestWordWebSetDataAvailable(std::int32_t available) {
    state().dataAvailable = available;
}

Q_DECL_EXPORT int TestWordWebCalls() {
    return state().calls;
}

Q_DECL_EXPORT const char* TestWordWebLastWord() {
    return state().word.c_str();
}

Q_DECL_EXPORT std::int32_t TestWordWebLastCloseOnCopy() {
    return state().closeOnCopy;
}

Q_DECL_EXPORT void* TestWordWebLastOwner() {
    return state().owner;
}

Q_DECL_EXPORT std::int32_t WordWebDataAvailable() {
    return state().dataAvailable;
}

Q_DECL_EXPORT std::int16_t ShowModalWordWeb(const char* word, char* chosen,
                                            std::int32_t closeOnCopy, void* owner) {
    State& s = state();
    ++s.calls;
    s.word = word;
    s.closeOnCopy = closeOnCopy;
    s.owner = owner;
    if (s.result != 0) {
        if (s.fillWholeBuffer) {
            std::memset(chosen, 'x', WordWebApi::kBufferSize);
        } else {
            std::strncpy(chosen, s.answer.c_str(), WordWebApi::kBufferSize - 1);
            chosen[WordWebApi::kBufferSize - 1] = '\0';
        }
    }
    return s.result;
}
}
