# Writes the bytes of INPUT into OUTPUT as a C++ array, so that the program carries its data and
# reads nothing from disk at run time. Run by the build (cmake -P) whenever INPUT changes:
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -P embed_data.cmake
# Defines zorvelt::<SYMBOL> (unsigned char[], with one extra 0 so that an empty file still gives
# a valid array) and zorvelt::<SYMBOL>Size (the byte count without that 0).
foreach(var INPUT OUTPUT SYMBOL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_data.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Twenty bytes a line keeps the generated file readable in an editor (CMake's regular expressions
# have no counted repetition, so the pattern is spelled out).
string(REPEAT "0x..," 20 twenty_bytes)
string(REGEX REPLACE "(${twenty_bytes})" "\\1\n    " bytes "${bytes}")

file(WRITE "${OUTPUT}.tmp"
  "// Generated at build time from ${INPUT}; do not edit.\n"
  "#include <cstddef>\n\n"
  "namespace zorvelt {\n\n"
  "extern const unsigned char ${SYMBOL}[];\n"
  "extern const std::size_t ${SYMBOL}Size;\n\n"
  "const unsigned char ${SYMBOL}[] = {\n    ${bytes}0x00};\n"
  "const std::size_t ${SYMBOL}Size = ${size};\n\n"
  "}  // namespace zorvelt\n")
# Only a real change of the data touches the output, so an unchanged file costs no recompile.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
