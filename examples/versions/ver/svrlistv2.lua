-- The server list the version server publishes; the launcher fetches it into download/configs/.
return { { name = "example referee", address = "127.0.0.1" } }
