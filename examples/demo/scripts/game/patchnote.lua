-- What this version of the scripts says about itself. The packaged scripts are 1.0.0; each zip
-- patch of the version server puts a newer copy under PersistentData/lua64/game/, which is found
-- before the package.
return { version = "1.0.0", text = "as packaged" }
