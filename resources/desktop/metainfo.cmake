# Writes the metainfo from its template. Its screenshots are the README's pictures where the
# repository's docs/images is published on the web (IMAGES_URL, https://…); without such a
# place the metainfo has no screenshots rather than addresses that lead nowhere.
#
#   cmake -DTEMPLATE=… -DOUTPUT=… [-DIMAGES_URL=https://…] -P metainfo.cmake
file(READ "${TEMPLATE}" text)
if(IMAGES_URL)
    string(REGEX REPLACE "/+$" "" url "${IMAGES_URL}")
    string(REPLACE "@PELLIDOR_IMAGES_URL@" "${url}" text "${text}")
else()
    string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" text "${text}")
endif()
file(WRITE "${OUTPUT}" "${text}")
