#pragma once
// The coin balance: read from the preference store (or the configured start balance on an install
// that has never earned or spent), written back and announced (CoinCountChanged) on every change.
// Class-wide; built on first use. Spenders check the balance first; the balance never goes below
// 0 nor wraps past the largest int, and negative amounts are refused.

namespace tamblin {

class CurrencyManager {
public:
    CurrencyManager() = delete;

    static int CoinCount();
    // Zero changes nothing, not even the store.
    static void AddCoin(int num);
    static void SubCoin(int num);

    // For tests: the next use reads the balance again.
    static void ResetForTests();
};

}  // namespace tamblin
