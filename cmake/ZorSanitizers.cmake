# ZOR_SANITIZE applies to everything built in this tree, so that the
# instrumented and uninstrumented code never mix.
if(ZOR_SANITIZE)
    add_compile_options(-fsanitize=${ZOR_SANITIZE} -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${ZOR_SANITIZE})
    if(ZOR_SANITIZE MATCHES "undefined")
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

