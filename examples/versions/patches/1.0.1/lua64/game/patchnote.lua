-- What this version of the scripts says about itself (patch 1.0.0-1.0.1 adds this file).
return { version = "1.0.1", text = "first patch" }
