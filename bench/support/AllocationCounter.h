#pragma once
// Every heap allocation of a benchmark program is counted: AllocationCounter.cpp, linked into
// each benchmark, replaces the global operator new. A benchmark reads the count before and
// after the code it measures.
namespace glimmora::bench {

long long AllocationCount();

}  // namespace glimmora::bench
