/*
 * Turns YAML text into a tree of DataNodes. DataNode::Parse lets yaml-cpp load the text, then
 * YamlReader walks the result depth first, and the nodes share one copy of the file name.
 * Exceptions of yaml-cpp leave as DataError, with file and line.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/data/data_node.h"

namespace Engine {

class YamlReader {
 public:
  explicit YamlReader(const std::string& file) : _file(std::make_shared<std::string>(file)) {}

  DataNode Read(const YAML::Node& yaml, const YAML::Mark& mark) const {
    DataNode node;
    node._file = _file;
    // Marks count lines from 0, people from 1.
    node._line = mark.line + 1;
    if (yaml.IsScalar()) {
      node._kind = DataNode::Kind::Scalar;
      node._text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node._kind = DataNode::Kind::List;
      for (const auto& item : yaml) node._children.push_back(Read(item, item.Mark()));
    } else if (yaml.IsMap()) {
      node._kind = DataNode::Kind::Map;
      for (const auto& pair : yaml) {
        // A member takes the line of its key, even where its value starts further down.
        DataNode member = Read(pair.second, pair.first.Mark());
        member._key = pair.first.Scalar();
        if (node.Find(member._key)) member.Fail("duplicate key '" + member._key + "'");
        node._children.push_back(std::move(member));
      }
    }
    return node;
  }

 private:
  std::shared_ptr<const std::string> _file;
};

DataNode DataNode::Parse(const std::string& text, const std::string& file) {
  try {
    const YAML::Node yaml = YAML::Load(text);
    return YamlReader(file).Read(yaml, yaml.IsNull() ? YAML::Mark() : yaml.Mark());
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

}  // namespace Engine
