# The audio generator's program and its run at build time. Included after
# the game's library: the list of files comes from the sound registry and
# the music player themselves.
add_library(audiogen_names STATIC ${CMAKE_SOURCE_DIR}/tools/audiogen/names.cpp)
target_link_libraries(audiogen_names PUBLIC audiogen_lib game_core)

add_executable(audiogen ${CMAKE_SOURCE_DIR}/tools/audiogen/main.cpp)
target_link_libraries(audiogen PRIVATE audiogen_names)

# The sounds and music go below generated/audio/ ("Audio/Wavs/button.wav"
# and so on), which scripts/run puts into the stand-in of the older game's
# folder. The run happens again only when the program changes; files whose
# bytes stay the same are not rewritten. A cache outside the build folder
# keeps whole runs, keyed by the list of files, the generator's sources and
# the encoder's version.
set(GAME_AUDIO_DIR ${CMAKE_BINARY_DIR}/generated/audio)
set(GAME_AUDIO_CACHE "$ENV{HOME}/.cache/citybuilder-audio" CACHE PATH "Cache of audio generator runs; empty for none")
set(GAME_AUDIO_JOBS 4 CACHE STRING "Threads of the audio generator")
set(GAME_AUDIO_STAMP ${CMAKE_BINARY_DIR}/generated/audio.stamp)
set(GAME_AUDIO_CACHE_ARGS)
if(GAME_AUDIO_CACHE)
  set(GAME_AUDIO_CACHE_ARGS --cache ${GAME_AUDIO_CACHE})
  foreach(f ${AUDIOGEN_ALL_SOURCES})
    list(APPEND GAME_AUDIO_CACHE_ARGS --key-file ${f})
  endforeach()
endif()
# A run under the sanitizers checks for leaks at exit like the tests do.
add_custom_command(
  OUTPUT ${GAME_AUDIO_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp
          $<TARGET_FILE:audiogen> --out ${GAME_AUDIO_DIR} --jobs ${GAME_AUDIO_JOBS} ${GAME_AUDIO_CACHE_ARGS}
          --stamp ${GAME_AUDIO_STAMP}
  DEPENDS audiogen
  COMMENT "Making the sounds and the music"
  VERBATIM)
# Not a dependency of the program: its link need not wait for the run
# (scripts/run builds both).
add_custom_target(game_audio ALL DEPENDS ${GAME_AUDIO_STAMP})
