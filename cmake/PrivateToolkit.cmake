# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The toolkit's private modules: each used only where nothing public serves, listed below with
# the target that uses it and why. Targets link them with vexlor_link_private(TARGET); at the end
# of configure, a target that links a private module the list does not give it stops the build.
# A private interface holds within one upstream release alone: each module a shipped target links
# makes the package depend on its library at exactly the release built against (read with
# vexlor_private_depends once the shipped targets are defined).

# vexlor_private_use(MODULE TARGET SHIPPED|TEST [STATIC] WHY): MODULE as in Qt6::MODULE. SHIPPED
# when TARGET's code is installed, TEST when only a test links it; STATIC for the builds with the
# toolkit linked in (Windows, the web), which have no Debian package.
function(vexlor_private_use module target use)
  set(why ${ARGV3})
  set(static_only OFF)
  if(ARGV3 STREQUAL "STATIC")
    set(why ${ARGV4})
    set(static_only ON)
  endif()
  if(NOT use MATCHES "^(SHIPPED|TEST)$" OR why STREQUAL "")
    message(FATAL_ERROR "vexlor_private_use(${module} ${target}): SHIPPED or TEST, then why")
  endif()
  if(NOT VEXLOR_SYSTEM STREQUAL "linux" OR NOT static_only)
    set_property(GLOBAL APPEND PROPERTY vexlor_private_uses "${target}:${module}:${use}")
  endif()
endfunction()

vexlor_private_use(GuiPrivate platform_windowing SHIPPED
  "windowing/ScreenFit: QHighDpiScaling::setGlobalFactor; no public call changes the scale factor
   once the toolkit runs")
vexlor_private_use(GuiPrivate platform_system SHIPPED STATIC
  "system/web/PageMirror: QPlatformAccessibility::setActive, as the web platform of this release
   has no bridge to readers and nothing public switches the toolkit's accessibility events on
   (QAccessible::setActive only tells the activation observers); QHighDpiScaling::factor, to lay
   the page's elements over the controls in the page's pixels")
vexlor_private_use(PngPrivate platform_pictures SHIPPED STATIC
  "pictures/: the headers of the libpng built into the static toolkit, to decode a band of rows
   at a time as with the system's libpng on Linux")
vexlor_private_use(BundledLibpng platform_pictures SHIPPED STATIC "pictures/: that libpng's library")
vexlor_private_use(WaylandClientPrivate vexlor_window_frame SHIPPED
  "frame/: the Wayland client takes window frames from plugins alone, a QWaylandDecorationPlugin
   that makes QWaylandAbstractDecoration subclasses (headers in platform/frame)")
vexlor_private_use(GuiPrivate vexlor_window_frame SHIPPED
  "frame/: the close button asks with QWindowSystemInterface::handleCloseEvent, as the window
   system does, so that a window a modal one blocks stays open")
vexlor_private_use(GuiPrivate flows_accessible_test TEST
  "QAccessibleBridgeUtils::performEffectiveAction: presses a progress bar the way the screen
   reader's bridge does, which no public call repeats")

# Splits "TARGET:MODULE:USE" into the three variables named.
macro(vexlor_private_split entry target_var module_var use_var)
  string(REPLACE ":" ";" _vexlor_fields "${entry}")
  list(GET _vexlor_fields 0 ${target_var})
  list(GET _vexlor_fields 1 ${module_var})
  list(GET _vexlor_fields 2 ${use_var})
endmacro()

# The Debian package that holds Qt6::MODULE's library, at exactly the release built against.
function(vexlor_private_package_of module variable)
  string(REGEX REPLACE "Private$" "" public ${module})
  get_target_property(library Qt6::${public} LOCATION)
  file(REAL_PATH "${library}" library)
  execute_process(COMMAND dpkg-query -S "${library}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT owner MATCHES "^([a-z0-9][a-z0-9.+-]+)[:,]")
    message(FATAL_ERROR "no Debian package holds ${library}, the library of Qt6::${module}")
  endif()
  set(package ${CMAKE_MATCH_1})
  set(version ${Qt6${public}_VERSION})
  if(NOT version MATCHES "^([0-9]+\\.[0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "cannot read the release of Qt6::${public}: '${version}'")
  endif()
  math(EXPR next "${CMAKE_MATCH_2} + 1")
  set(${variable} "${package} (>= ${version}), ${package} (<< ${CMAKE_MATCH_1}.${next}~)" PARENT_SCOPE)
endfunction()

# Links the private modules listed for TARGET on this system (after find_package of the module's
# package, where it is one of its own), and notes the package dependency of a shipped use.
function(vexlor_link_private target)
  get_property(uses GLOBAL PROPERTY vexlor_private_uses)
  set(linked)
  foreach(entry ${uses})
    vexlor_private_split(${entry} user module use)
    if(NOT user STREQUAL target)
      continue()
    endif()
    if(NOT TARGET Qt6::${module})
      find_package(Qt6 REQUIRED COMPONENTS ${module})
    endif()
    target_link_libraries(${target} PRIVATE Qt6::${module})
    list(APPEND linked ${module})
    if(use STREQUAL "SHIPPED" AND VEXLOR_SYSTEM STREQUAL "linux")
      vexlor_private_package_of(${module} depends)
      get_property(all GLOBAL PROPERTY vexlor_private_depends)
      if(NOT depends IN_LIST all)
        set_property(GLOBAL APPEND PROPERTY vexlor_private_depends "${depends}")
      endif()
    endif()
  endforeach()
  if(NOT linked)
    message(FATAL_ERROR "vexlor_link_private(${target}): cmake/PrivateToolkit.cmake lists no private module for it")
  endif()
endfunction()

# The package's dependencies for the private modules its targets link, comma-separated.
function(vexlor_private_depends variable)
  get_property(all GLOBAL PROPERTY vexlor_private_depends)
  list(JOIN all ", " depends)
  set(${variable} "${depends}" PARENT_SCOPE)
endfunction()

# Every target of the project that links a private module must have it from the list.
function(vexlor_check_private_links)
  get_property(uses GLOBAL PROPERTY vexlor_private_uses)
  set(listed)
  foreach(entry ${uses})
    vexlor_private_split(${entry} user module use)
    list(APPEND listed ${user}:${module})
  endforeach()
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND folders ${subfolders})
    foreach(target ${targets})
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(item IN LISTS links interface)
        if(NOT item MATCHES "Qt6?::([A-Za-z0-9_]+Private|Bundled[A-Za-z0-9_]+)")
          continue()
        endif()
        if(NOT "${target}:${CMAKE_MATCH_1}" IN_LIST listed)
          message(FATAL_ERROR "${target} links the toolkit's private module ${CMAKE_MATCH_1}, which "
            "cmake/PrivateToolkit.cmake does not list for it: use public API, or list it there with the reason")
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vexlor_check_private_links)
