#pragma once
// Puts every piece of class-level state the tests touch back to its start-up value, so that tests run in
// one process (the test binary run by hand, or with a filter) start as fresh as tests run one per process.
void resetClassState();
