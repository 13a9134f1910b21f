#pragma once

#include "engine/base/text.h"
#include "engine/serial/field_list.h"
#include "engine/serial/json_codec.h"

namespace qm {

template <class T>
class Schema;

/// A class that lists its fields, or inherits a list.
template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const FieldList& FieldsOf();

/// Where a class lists its fields, once, for the JSON reader and writer or for the scene loader.
///
///     void NotePopup::Describe(Schema<NotePopup>& schema) {
///       schema.Base<Popup>().Field("noteInput", &NotePopup::noteInput).Handler("OnClickSend",
///       &NotePopup::OnClickSend);
///     }
template <class T>
class Schema {
 public:
  explicit Schema(FieldList& list) : list(list) {}

  /// Takes over the fields and handlers of a base class.
  template <class Parent>
  Schema& Base() {
    list.AddBase(FieldsOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(Self(object)); });
    return *this;
  }

  template <class Value, class Owner>
  Schema& Field(std::string_view name, Value Owner::* member) {
    static_assert(MarkupField<Value> || JsonField<Value>, "this type has neither a ReadField nor a JsonCodec");
    list.AddField(name, std::shared_ptr<const FieldList::Field>(new MemberField<Value>(member)));
    return *this;
  }

  /// A field of scene files that goes through a setter.
  template <class Result, class Owner, class Argument>
  Schema& Property(std::string_view name, Result (Owner::*setter)(Argument)) {
    return Property<std::remove_cvref_t<Argument>>(name, setter);
  }
  /// The same for any function of the object and a `Value`.
  template <MarkupField Value>
  Schema& Property(std::string_view name, std::invocable<T&, Value> auto set) {
    list.AddField(name, std::shared_ptr<const FieldList::Field>(new SetterField<Value, decltype(set)>(set)));
    return *this;
  }

  /// An operation that scene files may connect to an event. It may be a task.
  template <class Result, class Owner>
  Schema& Handler(std::string_view name, Result (Owner::*method)()) {
    list.AddHandler(name, [method](void* object, const FieldSource* argument) -> FieldList::Call {
      if (argument) argument->Fail("wanted: the handler takes no argument");
      return [self = Self(object), method](const std::any&) { (self->*method)(); };
    });
    return *this;
  }
  /// One with an argument, which the scene file gives, as in "OnClickShop(3)", or else the event.
  template <class Result, class Owner, class Argument>
  Schema& Handler(std::string_view name, Result (Owner::*method)(Argument)) {
    using Value = std::remove_cvref_t<Argument>;
    list.AddHandler(name, [method](void* object, const FieldSource* argument) -> FieldList::Call {
      std::optional<Value> given;
      if (argument) ReadField(*argument, given);
      return [self = Self(object), method, given](const std::any& eventValue) {
        (self->*method)(given ? *given : std::any_cast<Value>(eventValue));
      };
    });
    return *this;
  }

  /// A step that follows every read. A component's runs once its whole file is bound, even on an inactive node, and may
  /// throw std::invalid_argument to refuse what the file gave.
  template <class Owner>
  Schema& AfterRead(void (Owner::*step)()) {
    list.AddAfterRead([step](void* object) { (Self(object)->*step)(); });
    return *this;
  }

 private:
  static T* Self(void* object) { return static_cast<T*>(object); }

  template <class Value>
  class MemberField final : public FieldList::Field {
   public:
    explicit MemberField(Value T::* member) : member(member) {}

    void Read(const FieldSource& source, void* object) const override {
      if constexpr (MarkupField<Value>) {
        ReadField(source, Self(object)->*member);
      } else {
        Field::Read(source, object);
      }
    }
    void Read(const Json& json, void* object) const override {
      if constexpr (kHasJsonForm) {
        JsonCodec<Value>::Read(json, Self(object)->*member);
      } else {
        Field::Read(json, object);
      }
    }
    Json Write(const void* object) const override {
      if constexpr (kHasJsonForm) {
        return JsonCodec<Value>::Write(static_cast<const T*>(object)->*member);
      } else {
        return Field::Write(object);
      }
    }

   private:
    static constexpr bool kHasJsonForm = !std::derived_from<T, Object> && JsonField<Value>;
    Value T::* member;
  };

  template <class Value, class Setter>
  class SetterField final : public FieldList::Field {
   public:
    explicit SetterField(Setter set) : set(set) {}

    using Field::Read;
    void Read(const FieldSource& source, void* object) const override {
      Value value{};
      ReadField(source, value);
      std::invoke(set, *Self(object), std::move(value));
    }

   private:
    Setter set;
  };

  FieldList& list;
};

namespace detail {

template <class T, class Declaring>
void DescribeAs(Schema<T>& schema, void (*describe)(Schema<Declaring>&)) {
  if constexpr (std::same_as<T, Declaring>) {
    describe(schema);
  } else {
    schema.template Base<Declaring>();
  }
}

}  // namespace detail

template <class T>
const FieldList& FieldsOf() {
  static const FieldList list = [] {
    FieldList made;
    if constexpr (Described<T>) {
      Schema<T> schema(made);
      detail::DescribeAs(schema, &T::Describe);
    }
    return made;
  }();
  return list;
}

template <Described T>
struct JsonCodec<T> {
  static bool Read(const Json& json, T& value) {
    if (!json.As<Json::Members>()) return false;
    FieldsOf<T>().ReadJson(json, &value);
    return true;
  }
  static Json Write(const T& value) { return FieldsOf<T>().WriteJson(&value); }
};

/// A record in a scene file: an element with its fields, or JSON text.
template <Described T>
void ReadField(const FieldSource& source, T& value) {
  if (Trim(source.text).starts_with('{')) return FieldsOf<T>().ReadJson(Json::Parse(source.text), &value);
  if (!source.element) source.Fail("a record");
  FieldsOf<T>().ReadMarkup(*source.element, source.linker, &value);
  FieldsOf<T>().RunAfterRead(&value);
}

}  // namespace qm
