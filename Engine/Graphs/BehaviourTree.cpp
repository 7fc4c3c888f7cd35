/*
 * Runs a tree by recursion: Update executes the root, and each node executes what lies below it
 * and hands a Status back up. A composite remembers its running child between updates so that it
 * can resume there. Reset travels down the same tree, interrupting actions and forgetting those
 * places.
 */
#include "Engine/Graphs/BehaviourTree.h"

namespace varnel {
namespace {

/// Executes its children in order for as long as they end with one outcome.
class Composite : public BehaviourNode {
public:
    void Reset() override {
        ResetFrom(0);
        _running = 0;
    }

protected:
    // Sequence goes on while children succeed, Selector while they fail. With children A, B and C,
    // a running B stores index 1 and the next call starts there, or at A again when dynamic.
    // Without children the result is goOn, so an empty Sequence succeeds and an empty Selector
    // fails.
    Status ExecuteWhile(Status goOn) {
        Status status = goOn;
        std::size_t index = dynamic ? 0 : _running;
        for (; index < children.size(); ++index) {
            status = children[index] ? children[index]->Execute(Owner()) : goOn;
            if (status != goOn)
                break;
        }
        // Only a dynamic composite can stop before the child that was running. If A now ends the
        // pass while B ran, everything after A is reset, which interrupts B.
        if (index < _running)
            ResetFrom(index + 1);
        _running = status == Status::Running ? index : 0;
        return status;
    }

private:
    void ResetFrom(std::size_t first) {
        for (std::size_t i = first; i < children.size(); ++i)
            if (children[i])
                children[i]->Reset();
    }

    std::vector<std::unique_ptr<BehaviourNode>> children;
    /// Executes the earlier children again each time, so that they can interrupt the running one.
    bool dynamic = false;
    std::size_t _running = 0;

    VARNEL_CLASS(Composite, BehaviourNode, children, dynamic)
};

class Sequence : public Composite {
    Status OnExecute() override { return ExecuteWhile(Status::Success); }

    VARNEL_CLASS(Sequence, Composite)
};

class Selector : public Composite {
    Status OnExecute() override { return ExecuteWhile(Status::Failure); }

    VARNEL_CLASS(Selector, Composite)
};

class Do : public BehaviourNode {
    Status OnExecute() override { return action ? action->Tick(Owner()) : Status::Failure; }
    void Reset() override {
        if (action)
            action->Interrupt();
    }

    std::unique_ptr<ActionTask> action;

    VARNEL_CLASS(Do, BehaviourNode, action)
};

// Never Running, so as an early child of a dynamic composite it acts as a guard, checked again
// each time.
class If : public BehaviourNode {
    Status OnExecute() override { return Outcome(AllPass(when, Owner())); }

    Conditions when;

    VARNEL_CLASS(If, BehaviourNode, when)
};

VARNEL_REGISTER(Composite)
VARNEL_REGISTER(Sequence)
VARNEL_REGISTER(Selector)
VARNEL_REGISTER(Do)
VARNEL_REGISTER(If)

} // namespace

VARNEL_REGISTER(BehaviourNode)
VARNEL_REGISTER(BehaviourDecorator)
VARNEL_REGISTER(BehaviourTree)

Status BehaviourNode::Execute(GraphOwner& owner) {
    // Comes first so that OnInit has run, with the owner set, before OnExecute.
    Bind(owner);
    return OnExecute();
}

void BehaviourDecorator::Reset() {
    if (child)
        child->Reset();
}

Status BehaviourTree::Update() {
    const Status status = root ? root->Execute(Owner()) : Status::Failure;
    // A repeating tree reports Running even after its root fails, and the next update executes the
    // root again.
    return repeats ? Status::Running : status;
}

void BehaviourTree::Stop() {
    if (root)
        root->Reset();
}

} // namespace varnel
