#include "support/CountedAllocations.inl"
