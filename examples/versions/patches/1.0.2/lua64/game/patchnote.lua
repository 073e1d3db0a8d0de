-- What this version of the scripts says about itself (patch 1.0.1-1.0.2 replaces it).
return { version = "1.0.2", text = "second patch" }
