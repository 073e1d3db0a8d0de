-- The notice the version server publishes; the launcher fetches it into download/configs/.
return { text = "the example's patch server brought this installation up to 1.0.2" }
