# Debian's hardening flags (stack protector, fortified functions, format
# checks, read-only relocations, immediate binding), as dpkg-buildflags gives
# them to a Debian package build, so the package built from this tree is
# hardened. Optimisation and debug flags stay those of the build type.
find_program(TAVI_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TAVI_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

function(tavi_dpkg_flags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${TAVI_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

tavi_dpkg_flags(CPPFLAGS cpp_flags)
tavi_dpkg_flags(CXXFLAGS cxx_flags)
tavi_dpkg_flags(LDFLAGS ld_flags)
add_compile_options(${cpp_flags} ${cxx_flags})
add_link_options(${ld_flags})
