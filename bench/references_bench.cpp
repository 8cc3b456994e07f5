/*
 * Times how a read stream turns stored ids back into action pointers: each pass reads n references
 * from the same memory buffer, giving each a callback, and then runs the stream's fixups.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"

namespace {
class eBenchWalker : public eCharacter {
public:
    explicit eBenchWalker(eGameBoard* board) : eCharacter(board, 17) {}
};

// Resolving n action references whose actions sit in the reverse order of
// their io-ids (as after a load that recreated them in another order).
void BM_ResolveActionReferences(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto board = makeSelfRef<eGameBoard>(nullptr);
    const auto walker = makeSelfRef<eBenchWalker>(board.get());
    // Owns the actions, so they stay alive while the passes look them up.
    std::vector<std::shared_ptr<eWaitAction>> actions;
    for(int i = 0; i < n; i++) {
        actions.push_back(makeSelfRef<eWaitAction>(walker.get()));
        // With n = 1000 the first action made gets id 999 and the last gets 0.
        actions.back()->setIoId(n - 1 - i);
    }
    std::vector<char> buffer(static_cast<size_t>(n) * 4);
    eWriteStream dst(buffer.data(), buffer.size());
    for(int i = 0; i < n; i++) dst.writeInt(i);
    for(auto _ : state) {
        eReadStream src(buffer.data(), buffer.size());
        long found = 0;
        for(int i = 0; i < n; i++) {
            src.readCharacterActionRef(board.get(), [&](eCharacterAction* a) { found += a != nullptr; });
        }
        // The callbacks hold a reference to found, a local of this pass, so the fixups run before
        // it is read and goes out of scope.
        src.handleFixups();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResolveActionReferences)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
