"""The starter pack's compiler. Its writers share no code with the client's readers."""
