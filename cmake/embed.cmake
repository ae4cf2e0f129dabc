# Compiles every picture into the program with the assembler's .incbin: one object per
# picture, so a changed picture rebuilds only its own object.
set(VK_LANGUAGES da sv nb fi is en de nl fr it es pt pt_BR pl cs hu ro el tr uk he ar fa ur hi bn th vi id ko ja zh)
set(VK_EMBED_DIR ${CMAKE_BINARY_DIR}/embed)
file(MAKE_DIRECTORY ${VK_EMBED_DIR})
set(VK_EMBED_OBJECTS "")
set(VK_EMBED_DECLS "// Made by cmake/embed.cmake: the embedded pictures and their byte counts.\n#pragma once\n#include <cstdint>\n")

function(vk_embed symbol path)
  set(file ${CMAKE_SOURCE_DIR}/${path})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "embedded picture missing: ${path} (tools/assets.py regen makes it)")
  endif()
  set(asm ${VK_EMBED_DIR}/${symbol}.S)
  file(CONFIGURE OUTPUT ${asm} CONTENT
"    .section .rodata.${symbol},\"a\"
    .global ${symbol}
    .type ${symbol}, @object
    .balign 16
${symbol}:
    .incbin \"${file}\"
${symbol}_end:
    .byte 0
    .balign 4
    .global ${symbol}_len
    .type ${symbol}_len, @object
${symbol}_len:
    .long ${symbol}_end - ${symbol}
    .section .note.GNU-stack,\"\",@progbits
")
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${file})
  set(VK_EMBED_OBJECTS ${VK_EMBED_OBJECTS} ${asm} PARENT_SCOPE)
  set(VK_EMBED_DECLS "${VK_EMBED_DECLS}extern \"C\" const uint8_t ${symbol}[];\nextern \"C\" const int32_t ${symbol}_len;\n" PARENT_SCOPE)
endfunction()

vk_embed(asset_sprites assets/sprites.png)
vk_embed(asset_logo assets/logo.png)
vk_embed(asset_hero assets/hero.png)
vk_embed(asset_frost assets/frost.png)
vk_embed(asset_glyphs_small assets/glyphs_small.png)
vk_embed(asset_glyphs_large assets/glyphs_large.png)

set(cardBytes "")
set(cardLens "")
foreach(i RANGE 0 49)
  if(i LESS 10)
    set(n 0${i})
  else()
    set(n ${i})
  endif()
  vk_embed(asset_card${n} assets/cards/card${n}.jpg)
  string(APPEND cardBytes "    asset_card${n},\n")
  string(APPEND cardLens "    &asset_card${n}_len,\n")
endforeach()
foreach(code ${VK_LANGUAGES})
  vk_embed(asset_atlas_${code} assets/lang/${code}.atlas.png)
  vk_embed(asset_title_${code} assets/lang/${code}.title.png)
endforeach()

string(APPEND VK_EMBED_DECLS "\n// The card table, in level order.\nstatic const uint8_t* const cardBytes[50] = {\n${cardBytes}};\nstatic const int32_t* const cardLengths[50] = {\n${cardLens}};\n")
file(CONFIGURE OUTPUT ${VK_EMBED_DIR}/embedded.h CONTENT "${VK_EMBED_DECLS}")
