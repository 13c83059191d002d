# The pictures the tray program draws while it idles, rendered from the SVGs at build time
# (tools/render_icons, with Qt's own SVG icon engine) into raw pixels at the sizes they are
# drawn at, so that the idle program loads no SVG renderer and no image decoder: the tray icon's states at the StatusNotifierItem's
# sizes, the menu's symbols at 16 pixels on screens of ratio 1 and 2, and the application's
# icon at the sizes a window icon is sent in. The SVGs stay the source.
#
# pellidor_add_rendered_icons(TARGET) adds them to TARGET's resources under :/rendered/,
# as <group>/<SVG's name>/<size>.rgba.
function(pellidor_add_rendered_icons target)
    set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/rendered)
    file(GLOB tray_svgs CONFIGURE_DEPENDS ${icons}/tray/*.svg)
    file(GLOB symbols_svgs CONFIGURE_DEPENDS ${icons}/symbols/*.svg)
    set(groups tray symbols app)
    set(tray_sizes 16 22 24 32 48 64)
    set(symbols_sizes 16 32)
    set(app_sizes 16 32 64 128)
    set(app_svgs ${icons}/org.pellidor.Pellidor.svg)
    set(all_pictures)
    foreach(group IN LISTS groups)
        set(pictures)
        foreach(svg IN LISTS ${group}_svgs)
            get_filename_component(name ${svg} NAME)
            string(REGEX REPLACE "\\.svg$" "" name ${name})
            foreach(size IN LISTS ${group}_sizes)
                list(APPEND pictures ${out}/${group}/${name}/${size}.rgba)
            endforeach()
        endforeach()
        string(REPLACE ";" "," sizes "${${group}_sizes}")
        add_custom_command(
            OUTPUT ${pictures}
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                    $<TARGET_FILE:render_icons> ${sizes} ${out}/${group} ${${group}_svgs}
            DEPENDS render_icons ${${group}_svgs}
            COMMENT "Rendering the ${group} pictures at ${sizes} pixels"
            VERBATIM)
        list(APPEND all_pictures ${pictures})
    endforeach()
    # Compressed with zlib, whose inflate the program has resident anyway, rather than rcc's
    # default zstd, whose decoder would be paged in for these alone.
    qt_add_resources(${target} rendered_icons PREFIX /rendered BASE ${out} FILES ${all_pictures}
                     OPTIONS --compress-algo zlib)
endfunction()
