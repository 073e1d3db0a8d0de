# ZOR_SANITIZE applies to everything built in this tree, so that the
# instrumented and uninstrumented code never mix.
# Sanitizer builds compile at -O1 with line tables only (-g1): enough for symbolised reports, and
# much quicker to build than the optimised tree with full debug information.
if(ZOR_SANITIZE)
    add_compile_options(-fsanitize=${ZOR_SANITIZE} -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=${ZOR_SANITIZE})
    if(ZOR_SANITIZE MATCHES "undefined")
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

