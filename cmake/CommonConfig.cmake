# Settings every target of the program shares, carried by one INTERFACE target.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(quorvin_common INTERFACE)
target_compile_features(quorvin_common INTERFACE cxx_std_20)
target_compile_options(quorvin_common INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion)
# GCC 12 reports std::string assignments of short literals as overlapping copies at -O2
# (GCC bug 105329), a false alarm.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quorvin_common INTERFACE -Wno-restrict)
endif()
if(QUORVIN_WERROR OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_options(quorvin_common INTERFACE -Werror)
endif()
if(QUORVIN_SANITIZE)
  # float-cast-overflow is not part of "undefined" in GCC: a double too big for its integer
  # is caught too.
  target_compile_options(quorvin_common INTERFACE -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(quorvin_common INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(QUORVIN_FUZZ)
  # Every library is instrumented for coverage; the fuzz programs link libFuzzer itself.
  target_compile_options(quorvin_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quorvin_common INTERFACE -fsanitize=address,undefined)
endif()

# Extra strictness for the code that uses Qt.
add_library(quorvin_qt_common INTERFACE)
target_link_libraries(quorvin_qt_common INTERFACE quorvin_common)
target_compile_definitions(quorvin_qt_common INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_KEYWORDS)
