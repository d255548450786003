# Scores and recipes become Ogg files under audio/music and audio/sfx.
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(bake_sound ${PROJECT_SOURCE_DIR}/tools/bake/bake-sound)

function(brinehall_sound kind name source)
  set(output ${BRINEHALL_ASSET_DIR}/audio/${kind}/${name}.ogg)
  add_custom_command(OUTPUT ${output} COMMAND ${bake_sound} ${kind} ${source} ${output} ${SOUND_FONT}
    DEPENDS ${bake_sound} ${source} COMMENT "Rendering ${kind}/${name}" VERBATIM)
  set(outputs ${outputs} ${output} PARENT_SCOPE)
endfunction()

file(GLOB scores CONFIGURE_DEPENDS audio/music/*.abc)
foreach(score IN LISTS scores)
  get_filename_component(name ${score} NAME_WE)
  brinehall_sound(music ${name} ${score})
endforeach()

set(recipes ${CMAKE_CURRENT_SOURCE_DIR}/audio/effects.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipes})
file(STRINGS ${recipes} effects REGEX "^[a-z]")
list(TRANSFORM effects REPLACE " .*" "")
list(REMOVE_DUPLICATES effects)
foreach(name IN LISTS effects)
  brinehall_sound(sfx ${name} ${recipes})
endforeach()
