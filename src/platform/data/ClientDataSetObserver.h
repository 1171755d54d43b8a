#pragma once

namespace r01::data {

class ClientDataSet;

// What a view over a client dataset hears. Reset brackets an open, close or resort;
// records changed in place come as one range (first to last, 0-based); the dataset's own
// destruction is announced so the observer lets go of it.
class ClientDataSetObserver {
public:
    virtual ~ClientDataSetObserver() = default;
    virtual void aboutToReset(ClientDataSet&) {}
    virtual void reset(ClientDataSet&) {}
    virtual void recordMoved(ClientDataSet&) {}
    virtual void recordsChanged(ClientDataSet&, int /*first*/, int /*last*/) {}
    virtual void destroyed(ClientDataSet&) {}
};

} // namespace r01::data
