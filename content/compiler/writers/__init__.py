"""Writers of the client's file formats. Each writes bytes from plain Python values and reads nothing back."""
