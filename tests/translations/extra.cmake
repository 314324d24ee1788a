# The shipped translations are complete (no unfinished message), keep placeholders, mnemonics and
# menu prefixes, and hold no obsolete entries (tests/translations/check-translations.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME translations_check COMMAND Python3::Interpreter
    ${CMAKE_CURRENT_SOURCE_DIR}/translations/check-translations.py
    ${CMAKE_SOURCE_DIR}/translations/varnel_de.ts ${CMAKE_SOURCE_DIR}/translations/varnel_fr.ts)
